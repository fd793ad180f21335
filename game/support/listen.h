#pragma once
// Listen: subscribes a component's operation to an event through a handle, so an event that
// outlives the listener calls nothing once the listener is destroyed.
#include "engine/core/ref.h"
#include "game/support/callback.h"

namespace tempest::game {

/// Calls `listener.*handler()` on every raise of `event` while `listener` lives.
template <class T>
Callback::Token Listen(Callback& event, T& listener, void (T::*handler)()) {
  return event.Add([self = engine::Ref<T>(&listener), handler] {
    if (T* t = self.get()) (t->*handler)();
  });
}

}  // namespace tempest::game
