#pragma once
// EnemyControler: the computer's fighter class; it fights exactly as the player's does.
#include "game/fighter/player_controller.h"

namespace tempest::game {

class EnemyControler : public engine::ComponentOf<EnemyControler, PlayerController> {
 public:
  static constexpr const char* kTypeName = "EnemyControler";
};

}  // namespace tempest::game
