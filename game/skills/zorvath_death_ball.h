#pragma once
// ZorvathDeathBall: a ball held over its caster until the clip throws it. Once thrown it hurts
// every enemy fighter inside its circle every attackInterval until its damage budget is spent,
// and it is gone 5 seconds of game time after the throw. A held ball hurts no one and falls with
// its caster's knock-down; a thrown one flies on.
#include <string>

#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class ZorvathDeathBall : public engine::ComponentOf<ZorvathDeathBall, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "ZorvathDeathBall";
  /// Game seconds a thrown ball lives.
  static constexpr float kSecondsAfterThrow = 5.0f;

  std::string moveState;
  /// Speeds along its own axes once thrown, units per second.
  float movingSpeedX = 0.0f;
  float movingSpeedY = 0.0f;
  /// Seconds between the area casts of a thrown ball.
  float attackInterval = 0.5f;
  /// The light hits' damage budget; false once it is spent.
  float maxDamage = 0.0f;
  bool isCausingDamage = true;

  /// The throw.
  void ChangeToMove() override;
  bool IsMoving() const override { return isMoving; }
  /// Every enemy fighter inside the circle turns and sparks; a strong cast of a strong ball hits
  /// outside the budget, any other a light hit while the budget lasts.
  void CastAttackByCircleCollider(std::int32_t isStrongAtk) override;
  /// Only a ball with an explosion effect hurts by contact; the others hurt through their casts.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// Flies, casts every attackInterval once thrown, and ends kSecondsAfterThrow after the throw.
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Rearm() override;

 private:
  bool isMoving = false;
  float time = 0.0f;       // seconds since the last cast
  float currDamage = 0.0f;
  float lifeLeft_ = 0.0f;  // game seconds until a thrown ball is removed
};

}  // namespace tempest::game
