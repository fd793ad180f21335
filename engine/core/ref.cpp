/*
 * Keeps the current remap in one global that Scope swaps in and puts back, so nested scopes unwind
 * in order; Apply then rewrites the recorded ids in place.
 */
#include "engine/core/ref.h"

namespace tempest::engine {
namespace {
RefRemap* gCurrent = nullptr;
}

RefRemap* RefRemap::Current() { return gCurrent; }

RefRemap::Scope::Scope(RefRemap& r) : previous_(gCurrent) { gCurrent = &r; }
RefRemap::Scope::~Scope() { gCurrent = previous_; }

void RefRemap::Apply() {
  for (ObjectId* id : copied_) {
    auto it = map_.find({id->index, id->generation});
    if (it != map_.end()) *id = it->second;
  }
  copied_.clear();
}

}  // namespace tempest::engine
