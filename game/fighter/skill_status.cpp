/*
 * Counts a skill slot down from MAX_COOLDOWN to 0 and tells listeners about the steps. UseSkill
 * restarts the count, and MarkReady stores readiness before raising its event, so listeners read
 * the new value. MAX_COOLDOWN and fastChargeSpeed must be set before Start, which copies the first
 * and scales the second in training.
 */
#include "game/fighter/skill_status.h"

#include "engine/core/world.h"
#include "game/data/game_mod_data.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void SkillStatus::Start() {
  cooldown = MAX_COOLDOWN;  // every slot starts the fight not ready
  playerController = gameObject().GetComponentInParent<PlayerController>();
  if (GameModData::IsTrainingMode()) fastChargeSpeed *= 5.0f;
  MarkReady(false);
}

void SkillStatus::Update() {
  if (cooldown < 0.0f) return;
  const PlayerController* pc = playerController.get();
  float step = engine::Time().deltaTime;
  // With a factor of 3, a 0.02-second frame takes 0.06 seconds off; a factor of 0 holds the
  // cooldown still while charging.
  if (pc && pc->currentState == PlayerController::type_state::CHARGE) step *= fastChargeSpeed;
  cooldown -= step;
  if (cooldown <= 0.0f) {
    cooldown = 0.0f;
    MarkReady(true);
  }
  onCooldownChanged.Invoke();
}

void SkillStatus::UseSkill() {
  cooldown = MAX_COOLDOWN;
  MarkReady(false);
  onCooldownChanged.Invoke();
}

void SkillStatus::MarkReady(bool ready) {
  canUseSkill = ready;
  onReadyChanged.Invoke();
}

void SkillStatus::VisitFields(engine::FieldVisitor& v) {
  v.Field("indexSkill", indexSkill);
  v.Field("MAX_COOLDOWN", MAX_COOLDOWN);
  v.Field("cooldown", cooldown);
  v.Field("canUseSkill", canUseSkill);
  v.Field("fastChargeSpeed", fastChargeSpeed);
}

}  // namespace tempest::game
