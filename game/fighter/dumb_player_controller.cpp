/*
 * Empty overrides swallow light and strong hits; a last hit just invokes onDustRaised.
 */
#include "game/fighter/dumb_player_controller.h"


namespace tempest::game {

void DumbPlayerController::GetLightAttack(float, bool) {}

void DumbPlayerController::GetStrongAttack(float) {}

void DumbPlayerController::GetLastHit(float) {
  onDustRaised.Invoke();
}

}  // namespace tempest::game
