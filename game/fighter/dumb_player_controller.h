#pragma once
// DumbPlayerController: a training dummy fighter: light, strong and last hits neither hurt nor
// move it (a last hit only raises dust); special hits and stuns still act on it.
#include "game/fighter/player_controller.h"

namespace tempest::game {

class DumbPlayerController : public engine::ComponentOf<DumbPlayerController, PlayerController> {
 public:
  static constexpr const char* kTypeName = "DumbPlayerController";
  using PlayerController::GetStrongAttack;

  void GetLightAttack(float damage, bool isPushBackward) override;
  void GetStrongAttack(float damage) override;
  void GetLastHit(float atkDamage) override;
};

}  // namespace tempest::game
