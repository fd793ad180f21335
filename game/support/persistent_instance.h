#pragma once
// KeepPersistentInstance: the rule of the managers that outlive scene changes without a
// singleton base: the first one stays for the run, a later copy removes its own object.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace tempest::game {

/// Call on wake. Registers `self` in `instance` and moves its object to the scene that
/// survives loads; when another live instance is registered, destroys `self`'s object instead
/// and returns false. The handle reads as none once its instance is destroyed.
template <class T>
bool KeepPersistentInstance(engine::Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    self.world()->Destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  self.world()->DontDestroyOnLoad(&self.gameObject());
  return true;
}

}  // namespace tempest::game
