#include "game/fighter/skill_status.h"

#include "engine/core/world.h"
#include "game/controls/skill_control_group.h"
#include "game/fighter/player_controller.h"
#include "game/match/game_controller.h"
#include "game/match/game_mod_data.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"

namespace tempest::game {

void SkillStatus::Start() {
  cooldown = MAX_COOLDOWN;  // every slot starts the fight not ready
  playerController = gameObject().GetComponentInParent<PlayerController>();
  if (GameModData::IsTrainingMode()) fastChargeSpeed *= 5.0f;
  canUseSkill = false;
  const GameController* gc = GameController::Instance.get();
  const GameUIController* ui = gc ? gc->gameUIController.get() : nullptr;
  if (ui) {
    const PlayerController* pc = playerController.get();
    const bool player = pc && pc->currentTypeObject == type_object::PLAYER;
    targetHealthBar = player ? ui->playerHealthBar.get() : ui->enemyHealthBar.get();
  }
  MarkReady(false);
}

void SkillStatus::Update() {
  if (cooldown < 0.0f) return;
  const PlayerController* pc = playerController.get();
  float step = engine::Time().deltaTime;
  if (pc && pc->currentState == PlayerController::type_state::CHARGE) step *= fastChargeSpeed;
  cooldown -= step;
  if (cooldown <= 0.0f) {
    cooldown = 0.0f;
    canUseSkill = true;
    MarkReady(true);
  }
  if (pc && pc->currentTypeObject == type_object::PLAYER && !pc->autoController)
    if (SkillControlGroup* group = SkillControlGroup::instance.get())
      group->UpdateSkillBtnStatus(indexSkill - 1, MAX_COOLDOWN > 0.0f ? cooldown / MAX_COOLDOWN : 0.0f);
}

void SkillStatus::UseSkill() {
  canUseSkill = false;
  cooldown = MAX_COOLDOWN;
  MarkReady(false);
}

void SkillStatus::MarkReady(bool ready) {
  if (HealthBar* bar = targetHealthBar.get()) bar->SetSkillReady(indexSkill, ready);
}

void SkillStatus::VisitFields(engine::FieldVisitor& v) {
  v.Field("indexSkill", indexSkill);
  v.Field("MAX_COOLDOWN", MAX_COOLDOWN);
  v.Field("cooldown", cooldown);
  v.Field("canUseSkill", canUseSkill);
  v.Field("fastChargeSpeed", fastChargeSpeed);
}

}  // namespace tempest::game
