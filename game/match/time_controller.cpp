/*
 * Sets the current world's time scale to 0 or 1, and does nothing when no world is current.
 */
#include "game/match/time_controller.h"

#include "engine/core/world.h"

namespace tempest::game {

void TimeController::FreezeTimeWhenUseSpecialSkill() {
  if (engine::World* w = engine::World::Current()) w->time().timeScale = 0.0f;
}

void TimeController::NormalTime() {
  if (engine::World* w = engine::World::Current()) w->time().timeScale = 1.0f;
}

}  // namespace tempest::game
