#include "game/ai/ai.h"

#include "game/fighter/player_controller.h"

namespace tempest::game {

void AI::AwakeAfterShock() {
  StopAllRoutines();
  isRunningCoroutine = false;
  isUsingSkill = false;
  current_behaviour = type_behaviour::SIMPLE_ATTACK;
}

void AI::ChangeToIdleAfterCombo() {
  StopAllRoutines();
  isRunningCoroutine = false;
  current_behaviour = type_behaviour::IDLE;
  firstTimeInState = true;
  hasJumpInIdleState = false;
}

void AI::ChangeToIdleAfterSKill() {
  StopAllRoutines();
  isRunningCoroutine = false;
  isUsingSkill = false;
  current_behaviour = type_behaviour::IDLE;
  firstTimeInState = true;
}

void AI::VisitFields(engine::FieldVisitor& v) {
  v.Field("current_behaviour", current_behaviour);
  v.Field("enemy", enemy);
}

}  // namespace tempest::game
