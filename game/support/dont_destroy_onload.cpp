/*
 * On waking, asks the world to keep its object; without a world it does nothing.
 */
#include "game/support/dont_destroy_onload.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tempest::game {

void DontDestroyOnload::Awake() {
  if (engine::World* w = world()) w->DontDestroyOnLoad(&gameObject());
}

}  // namespace tempest::game
