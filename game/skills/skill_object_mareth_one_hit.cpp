/*
 * Replaces the base contact handler, so a touch deals its damage at once instead of leaving it to
 * the explosion's casts, until isDissappear turns contacts off.
 */
#include "game/skills/skill_object_mareth_one_hit.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void SkillObjectMarethOneHit::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isDissappear) return;
  PlayerController* target = EnemyOf(other);
  if (!target) return;
  if (hasExplosionState) {
    Stop();
    Hit(*target, damage, true);
    if (engine::Animator* a = animator.get()) a->Play(explosionName);
    return;
  }
  SkillEffect(other.gameObject());
  AttackSound();
  Hit(*target, damage, isLightSkill);
  if (isDestroyOnHit) Remove();
}

void SkillObjectMarethOneHit::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("explosionName", explosionName);
  v.Field("isDestroyOnHit", isDestroyOnHit);
  v.Field("isDissappear", isDissappear);
}

void SkillObjectMarethOneHit::Rearm() {
  SkillObjectMareth::Rearm();
  // The clip may have left this true when the last showing ended; a reused copy would then hit
  // nothing.
  isDissappear = false;
}

}  // namespace tempest::game
