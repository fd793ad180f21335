#pragma once
// AI: the computer's fighter's behaviour machine; for now the entry points and fields the
// fighter itself uses, with their immediate effects.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/ai/type_behaviour.h"

namespace tempest::game {

class PlayerController;

class AI : public engine::ComponentOf<AI> {
 public:
  static constexpr const char* kTypeName = "AI";

  type_behaviour current_behaviour = type_behaviour::SIMPLE_ATTACK;
  /// The target fighter.
  engine::Ref<PlayerController> enemy;
  /// The fighter is casting a skill (set by the fighter's UseSkill).
  bool isUsingSkill = false;
  /// A behaviour routine is waiting; the fighter clears it when a hit suspends the AI.
  bool isRunningCoroutine = false;
  bool firstTimeInState = false;
  bool hasJumpInIdleState = false;

  /// The fighter got up after a stun or knock-down: behaviour resumes.
  void AwakeAfterShock();
  /// The fighter's combo ended: the AI idles.
  void ChangeToIdleAfterCombo();
  /// The fighter's skill clip ended.
  void ChangeToIdleAfterSKill();
  /// True when the fighter stands at a stage edge the AI avoids (never without tuning).
  bool HasTouchEdgeScreen() const { return false; }

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
