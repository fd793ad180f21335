#include "engine/content/content_callback.h"

#include "engine/content/operations.h"
#include "engine/core/log.h"

namespace tempest::engine {

void ContentCallback::Invoke() const {
  GameObject* o = target.get();
  if (!o) {
    Log("Callback " + operation + " has no target (it is gone or was never set)");
    return;
  }
  if (SendOperation(*o, operation) == 0) Log("No component of '" + o->name() + "' answers " + operation);
}

void InvokeAll(const std::vector<ContentCallback>& callbacks) {
  // By index: a response may change the list it belongs to.
  for (std::size_t i = 0; i < callbacks.size(); ++i) callbacks[i].Invoke();
}

}  // namespace tempest::engine
