#include "game/controls/input_controller.h"

#include "game/fighter/player_controller.h"

namespace tempest::game {

void InputController::SetPlayer(PlayerController* newPlayer) { player = newPlayer; }

}  // namespace tempest::game
