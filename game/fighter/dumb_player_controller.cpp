#include "game/fighter/dumb_player_controller.h"

#include "game/skills/skill_helper.h"

namespace tempest::game {

void DumbPlayerController::GetLightAttack(float, bool) {}

void DumbPlayerController::GetStrongAttack(float) {}

void DumbPlayerController::GetLastHit(float) {
  if (SkillHelper* sh = skillHelper.get()) sh->SumonDustEffect();
}

}  // namespace tempest::game
