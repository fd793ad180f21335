/*
 * Strikes the enemies along a horizontal ray through the caster when the animation event fires.
 * BarrierCastAttack takes the ray's start from RayOrigin and its targets from targets_, then
 * turns, marks and hurts each of them.
 */
#include "game/skills/barrier_skill.h"

#include "game/audio/sound_manager.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void BarrierSkill::Awake() { playerController = GetComponent<PlayerController>(); }

glm::vec2 BarrierSkill::RayOrigin() const {
  const PlayerController* caster = playerController.get();
  const float facing = caster && caster->GetIntDirection() == 1 ? 1.0f : -1.0f;
  const glm::vec3 at = transform().position();
  // Steps back against the facing by half the ray. With the caster at x 10 and a length of 4,
  // facing right starts at 8 and runs to 12, facing left starts at 12 and runs to 8.
  return {at.x - rayLength * facing * 0.5f, at.y + 1.0f};
}

void BarrierSkill::BarrierCastAttack(std::int32_t isStrongAtk) {
  PlayerController* caster = playerController.get();
  if (!caster) return;
  // Must follow the same facing rule as RayOrigin, or the ray would lead away from the caster
  // instead of across it.
  const glm::vec2 direction(caster->GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
  const std::vector<PlayerController*>& enemies = targets_.Along(*caster, RayOrigin(), direction, rayLength);
  if (!enemies.empty()) caster->StopHitEffect();  // one hit-stop for the whole cast
  SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get();
  SoundManager* sounds = SoundManager::Instance.get();
  const float casterX = caster->transform().position().x;
  for (PlayerController* target : enemies) {
    // Turns the target to face the caster: one standing to the right is turned left. An equal x
    // counts as standing to the left.
    target->ChangeDirection(target->transform().position().x > casterX ? "left" : "right");
    if (fx) fx->GenRandomSkillEffect(&target->gameObject());
    if (sounds) sounds->MakeAttackSound1();
    if (isStrongAtk == 1)
      target->GetStrongAttack(damage);
    else
      target->GetLightAttack(damage, false);
  }
}

void BarrierSkill::VisitFields(engine::FieldVisitor& v) {
  v.Field("rayLength", rayLength);
  v.Field("damage", damage);
  v.Operation<&BarrierSkill::BarrierCastAttack>("BarrierCastAttack", this);
}

}  // namespace tempest::game
