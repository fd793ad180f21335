#pragma once
// ResetEnemy: on a fighter; in a debug build the R key puts it back at the stage's middle
// (x 0, its height kept) with 1000 health, ready for the next try.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class ResetEnemy : public engine::ComponentOf<ResetEnemy> {
 public:
  static constexpr const char* kTypeName = "ResetEnemy";
  static constexpr float kResetHealth = 1000.0f;

  /// What R does: x 0, and the fighter's health value at kResetHealth.
  void ResetFighter();

  void Update() override;
};

}  // namespace tempest::game
