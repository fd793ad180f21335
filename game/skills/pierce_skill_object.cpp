/*
 * Runs a flying shot whose state is spread over the frame update and the trigger callbacks. An
 * entry that is allowed to hurt sets hasTouchEnemy_, which opens the timed box casts in Update; an
 * exit hits but leaves that flag alone. Rearm clears flag and timer after the base has rearmed.
 */
#include "game/skills/pierce_skill_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void PierceSkillObject::Update() {
  Move();
  if (!hasTouchEnemy_) return;
  currentTimeCastAtkTime += world()->time().deltaTime;
  if (currentTimeCastAtkTime < delayCastAtkTime) return;
  // The overshoot is dropped, so a long frame yields one cast: with a 0.5 second delay, 1.2
  // seconds passing at once still casts once.
  currentTimeCastAtkTime = 0.0f;
  engine::Log("cast atk");
  CastAttackByBoxCollider(0);
}

void PierceSkillObject::OnTriggerEnter2D(engine::Collider2D& other) {
  PlayerController* target = EnemyOf(other);
  if (!target) return;
  AttackSound();
  if (!isAtkWhenOnTriggerEnter) return;
  FaceAgainstFlight(*target);
  Hit(*target, damage, true);
  hasTouchEnemy_ = true;
  SkillEffect(other.gameObject());
}

void PierceSkillObject::OnTriggerExit2D(engine::Collider2D& other) {
  PlayerController* target = EnemyOf(other);
  if (!target) return;
  AttackSound();
  FaceAgainstFlight(*target);
  Hit(*target, lastHitDamage, false);
  SkillEffect(other.gameObject());
}

void PierceSkillObject::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("delayCastAtkTime", delayCastAtkTime);
  v.Field("currentTimeCastAtkTime", currentTimeCastAtkTime);
  v.Field("hasTouchEnemy", hasTouchEnemy_);
}

void PierceSkillObject::Rearm() {
  SkillObjectMareth::Rearm();
  hasTouchEnemy_ = false;
  currentTimeCastAtkTime = 0.0f;
}

}  // namespace tempest::game
