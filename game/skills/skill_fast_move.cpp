/*
 * Carries an object forward for the length of an attack and then puts it back. StartMove stores x
 * and y, Update adds distance while isMoving is set, and FinishFastMoveAtk undoes the trip.
 * StartMove has to come first: without it the stored position is still 0, 0 and the object would
 * land there.
 */
#include "game/skills/skill_fast_move.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace tempest::game {

void SkillFastMove::StartMove() {
  const glm::vec3 p = transform().position();
  xPos = p.x;
  yPos = p.y;
  isMoving = true;
}

void SkillFastMove::FinishFastMoveAtk() {
  isMoving = false;
  if (engine::Animator* a = GetComponent<engine::Animator>()) a->Play(finishStateName);
  // Depth is not stored; the object returns at z 0.
  transform().SetPosition({xPos, yPos, 0.0f});
}

void SkillFastMove::Update() {
  if (isMoving) transform().Translate({moveSpeed * world()->time().deltaTime, 0.0f, 0.0f});
}

void SkillFastMove::VisitFields(engine::FieldVisitor& v) {
  v.Field("moveSpeed", moveSpeed);
  v.Field("isMoving", isMoving);
  v.Field("explosionX", explosionX);
  v.Field("typeExplosion", typeExplosion);
  v.Field("finishStateName", finishStateName);
  v.Operation<&SkillFastMove::StartMove>("StartMove", this);
  v.Operation<&SkillFastMove::FinishFastMoveAtk>("FinishFastMoveAtk", this);
}

}  // namespace tempest::game
