/*
 * Moves a skill object toward its target each frame, replacing the base class's update while still
 * calling its appearing sound and, when there is no target, its Move.
 */
#include "game/skills/auto_follow_target_skill_object.h"

#include "engine/core/world.h"

namespace tempest::game {

void AutoFollowTargetSkillObject::Update() {
  SoundOnAppearing();
  const engine::GameObject* goal = target.get();
  if (!goal) return Move();
  if (isExplosing) return;
  const glm::vec2 at(transform().position());
  const glm::vec2 to(goal->transform().position());
  const float step = moveSpeed * world()->time().deltaTime;
  const glm::vec2 d = to - at;
  const float distance = glm::length(d);
  // The last step lands on the target instead of passing it, which also avoids dividing by a zero
  // distance. With a step of 3 and a target 5 away, the object covers 3/5 of d.
  const glm::vec2 next = distance <= step ? to : at + d * (step / distance);
  transform().SetPosition({next, 0.0f});
}

void AutoFollowTargetSkillObject::Rearm() {
  SkillObjectMareth::Rearm();
  target = nullptr;
}

void AutoFollowTargetSkillObject::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("target", target);
  v.Field("moveSpeed", moveSpeed);
}

}  // namespace tempest::game
