/*
 * Runs a projectile that is held until ChangeToMove and thrown from then on. Update moves it in
 * both phases, but the cast timer and the remaining life count only after the throw. An empty
 * explosionEffectPrefab selects timed circle casts; a set one selects contact through the base
 * class's trigger handler. Rearm puts the state back to held.
 */
#include "game/skills/zorvath_death_ball.h"

#include "engine/core/world.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void ZorvathDeathBall::ChangeToMove() {
  moveSpeedX = movingSpeedX;
  moveSpeedY = movingSpeedY;
  isMoving = true;
  lifeLeft_ = kSecondsAfterThrow;
}

void ZorvathDeathBall::Update() {
  SoundOnAppearing();
  Move();
  if (!isMoving) return;
  const float dt = world()->time().deltaTime;
  time += dt;
  // With an explosion effect the ball bursts on contact instead.
  if (time >= attackInterval && explosionEffectPrefab.empty()) {
    CastAttackByCircleCollider(0);
    // The timer restarts from zero and drops the overshoot: with an interval of 0.5, a cast at
    // 0.52 is followed by a full 0.5 wait. A long frame gives one cast, not several.
    time = 0.0f;
  }
  lifeLeft_ -= dt;
  if (lifeLeft_ <= 0.0f) Remove();
}

void ZorvathDeathBall::CastAttackByCircleCollider(std::int32_t isStrongAtk) {
  HitEnemiesInCircle([&](PlayerController& target) {
    ChangeDirectionOfTarget(target);
    SkillEffect(target.gameObject());
    if (isStrongAtk == 1 && !isLightSkill) {
      Hit(target, damage, false);
    } else if (isCausingDamage) {
      Hit(target, damage, true);
      // The budget is checked after the hit, so the last one may exceed it: with damage 30 and
      // maxDamage 100, the total runs 30, 60, 90, 120 and the fourth hit ends it. All targets draw
      // on the same total.
      currDamage += damage;
      if (currDamage >= maxDamage) isCausingDamage = false;
    }
    if (!hasExplosionState) AttackSound();
  });
}

void ZorvathDeathBall::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!explosionEffectPrefab.empty()) SkillObjectMareth::OnTriggerEnter2D(other);
}

void ZorvathDeathBall::Rearm() {
  SkillObjectMareth::Rearm();
  isMoving = false;
  time = 0.0f;
  currDamage = 0.0f;
  isCausingDamage = true;
  // Zero does not remove a held ball, since Update returns before the life check until
  // ChangeToMove sets a new life.
  lifeLeft_ = 0.0f;
}

void ZorvathDeathBall::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("moveState", moveState);
  v.Field("movingSpeedX", movingSpeedX);
  v.Field("movingSpeedY", movingSpeedY);
  v.Field("isMoving", isMoving);
  v.Field("time", time);
  v.Field("attackInterval", attackInterval);
  v.Field("maxDamage", maxDamage);
  v.Field("isCausingDamage", isCausingDamage);
  v.Field("currDamage", currDamage);
}

}  // namespace tempest::game
