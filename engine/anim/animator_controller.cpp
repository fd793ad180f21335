/*
 * Finds states by name and measures the largest track count, which an animator uses to reserve its
 * target cache.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace tempest::engine {

int AnimatorController::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

std::size_t AnimatorController::MaxTracks() const {
  std::size_t most = 0;
  // Dereferences each clip unchecked, so no state may have a null one.
  for (const AnimatorState& s : states) most = std::max(most, s.clip->tracks.size());
  return most;
}

}  // namespace tempest::engine
