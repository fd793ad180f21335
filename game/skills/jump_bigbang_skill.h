#pragma once
// JumpBigbangSkill: the caster leaps and releases a ball that homes on the opponent when the
// caster faces it, and flies straight ahead when not. The opponent is the first fighter of the
// other side on the fight's roster.
#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/effects/effect_pool.h"

namespace tempest::game {

class PlayerController;

class JumpBigbangSkill : public engine::ComponentOf<JumpBigbangSkill> {
 public:
  static constexpr const char* kTypeName = "JumpBigbangSkill";

  /// The leap's upward force.
  float jumpForce = 0.0f;
  /// A template with an AutoFollowTargetSkillObject, and where it appears.
  engine::TemplateRef finalBall;
  engine::Ref<engine::GameObject> ballTransforml;

  // Animation events.
  /// Pushes the caster up by jumpForce (a force, not an impulse).
  void JumpSkill();
  /// Releases the ball on the caster's side, aimed at the opponent when the caster faces it.
  void GenFinalball();
  /// The opponent stands on the side the caster faces (false without one).
  bool IsFaceEnemy() const;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// The first fighter of the other side on the fight's roster, or null.
  PlayerController* Opponent() const;

  engine::Ref<PlayerController> playerController;
  EffectPool balls_;  // the ball's copies, shown again for later casts
};

}  // namespace tempest::game
