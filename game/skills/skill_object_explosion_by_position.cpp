/*
 * Moves the shot first and then tests its new height, so the explosion is asked for in the same
 * frame the shot drops under explosionY; exactly at that height it flies on.
 */
#include "game/skills/skill_object_explosion_by_position.h"

#include "engine/anim/animator.h"
#include "engine/core/transform.h"

namespace tempest::game {

void SkillObjectExplosionByPosition::Update() {
  Move();
  if (transform().position().y >= explosionY) return;
  if (engine::Animator* a = animator.get()) a->Play("Explosion");
  Stop();
}

void SkillObjectExplosionByPosition::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("explosionY", explosionY);
}

}  // namespace tempest::game
