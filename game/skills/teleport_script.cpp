#include "game/skills/teleport_script.h"

#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void TeleportScript::Start() { playerController = GetComponent<PlayerController>(); }

void TeleportScript::TeleportToEnemy() {
  PlayerController* pc = playerController.get();
  if (!pc) return;
  const glm::vec3 p = pc->transform().position();
  float x = p.x + (pc->GetIntDirection() == 1 ? maxRange : -maxRange);
  // Outside a match there are no stage bounds to hold to.
  if (const FightArena* a = pc->arena.get()) x = a->ClampX(x);
  pc->transform().SetPosition({x, p.y, 0.0f});
  // Charged even when the fighter stands at the bound already.
  pc->stamina->value -= pc->teleportStaminaConsume;
  pc->isTeleporting = true;
}

void TeleportScript::VisitFields(engine::FieldVisitor& v) {
  v.Field("maxRange", maxRange);
  v.Field("deltaX", deltaX);
  v.Operation<&TeleportScript::TeleportToEnemy>("TeleportToEnemy", this);
}

}  // namespace tempest::game
