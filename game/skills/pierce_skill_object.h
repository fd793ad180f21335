#pragma once
// PierceSkillObject: a shot that passes through the opponent: a light hit on entering, a strong
// hit of lastHitDamage on leaving, and once it has touched an enemy a light box cast every
// delayCastAtkTime on whatever stands inside it, for as long as it flies.
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class PierceSkillObject : public engine::ComponentOf<PierceSkillObject, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "PierceSkillObject";

  /// Seconds between the repeated box casts.
  float delayCastAtkTime = 0.0f;
  /// Seconds since the last cast.
  float currentTimeCastAtkTime = 0.0f;

  bool hasTouchEnemy() const { return hasTouchEnemy_; }

  void VisitFields(engine::FieldVisitor& v) override;
  /// Flies, and once an enemy was touched casts every delayCastAtkTime.
  void Update() override;
  void Rearm() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// Every enemy fighter leaving takes the last hit (isAtkWhenTriggerExit is not consulted).
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  bool hasTouchEnemy_ = false;  // stays set after the enemy has left
};

}  // namespace tempest::game
