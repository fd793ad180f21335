// AI: the timed behaviour routines that pick the next behaviour, and the entry points through
// which the fighter, the defence reflex and the skills steer the AI.
#include "engine/core/world.h"
#include "game/ai/ai.h"
#include "game/ai/defend_ai.h"
#include "game/ai/find_target.h"
#include "game/fighter/player_controller.h"
#include "game/data/game_mod_data.h"

namespace tempest::game {

// --- Behaviour routines ---------------------------------------------------------------------

engine::Routine AI::ChangeBehaviour(float delayTime) {
  // These routines share isRunningCoroutine, so one that finds it set ends at once and changes
  // nothing. A routine clears the flag on its last line, which is why the entry points that stop
  // routines midway clear it by hand; otherwise every later routine would end here.
  if (isRunningCoroutine) co_return;
  isRunningCoroutine = true;
  current_behaviour = type_behaviour::TEMPORARY;
  timeInState = 0.0f;
  if (CanUseSkill()) delayTime /= 2.0f;  // a ready skill shortens the pause
  // The charge is asked for before the wait, so the pause itself can be spent on it.
  if (Draw() < Info().percentChargeWhileIdle) ChargeIfPossible();
  co_await engine::WaitForSeconds{delayTime};
  firstTimeInState = true;
  // Readiness is tested again because the pause may have changed it. Draw() comes second, so no
  // number is drawn when no skill is ready.
  if (CanUseSkill() && Draw() < Info().percentUseSKillIfAvailable) {
    ChangeToSkillAttack();
  } else {
    // A ready skill that lost the chance above gets a second way in through k == 2. With no skill
    // ready, k == 2 falls to the plain attack, which then takes two of the three values.
    const int k = DrawInt(1, 3);
    if (k == 3)
      ChangeToRunAway();
    else if (k == 2 && CanUseSkill())
      ChangeToSkillAttack();
    else
      ChangeToAttack();
  }
  isRunningCoroutine = false;
}

engine::Routine AI::ChangeBehaviourAfterRunaway() {
  if (isRunningCoroutine) co_return;
  isRunningCoroutine = true;
  timeInState = 0.0f;
  RotateToPlayer();
  if (Draw() < Info().percentChargeWhileIdle) ChargeIfPossible();
  current_behaviour = type_behaviour::TEMPORARY;
  co_await engine::WaitForSeconds{Info().delayChangeBehaviourAfterRunaway};
  // Cleared after the pause, so the mark of having reached the screen edge stands until a new
  // behaviour is about to be picked.
  hasTouchEdgeScreen = false;
  firstTimeInState = true;
  // percentUseSKillIfAvailable plays no part here: a ready skill depends on the two-way draw
  // alone.
  if (DrawInt(1, 2) == 2 && CanUseSkill())
    ChangeToSkillAttack();
  else
    ChangeToAttack();
  isRunningCoroutine = false;
}

engine::Routine AI::ChangeBehaviourAfterTeleport() {
  if (isRunningCoroutine) co_return;
  isRunningCoroutine = true;
  timeInState = 0.0f;
  current_behaviour = type_behaviour::TEMPORARY;
  co_await engine::WaitForSeconds{Info().delayTimeAfterTeleport};
  hasTouchEdgeScreen = false;
  const int k = DrawInt(1, 2);
  firstTimeInState = true;
  // Turning after the wait faces the opponent where it stands now. ChangeBehaviourAfterRunaway
  // turns before its wait instead.
  RotateToPlayer();
  // After a teleport the skill is taken when the draw is above the chance, not below it.
  if (k == 2 && CanUseSkill() && Draw() > Info().percentUseSKillIfAvailable)
    ChangeToSkillAttack();
  else
    ChangeToAttack();
  isRunningCoroutine = false;
}

engine::Routine AI::ChangeToIdleAfterSkillThread() {
  if (isRunningCoroutine) co_return;
  isRunningCoroutine = true;
  current_behaviour = type_behaviour::AFTER_SKILL;
  co_await engine::WaitForSeconds{Info().timeAfterSkill};
  // The skill counts as in use for the whole wait and is released together with the move to IDLE.
  isUsingSkill = false;
  current_behaviour = type_behaviour::IDLE;
  firstTimeInState = true;
  hasJumpInIdleState = false;
  isRunningCoroutine = false;
}

engine::Routine AI::SwitchDirectionAttackThread() {
  if (isRunningCoroutine) co_return;
  isRunningCoroutine = true;
  current_behaviour = type_behaviour::TEMPORARY;
  if (PlayerController* self = characterController.get()) self->ChangeToIdle();
  ++currentTimeChangeDirection;
  co_await engine::WaitForSeconds{Info().delaySwitchDirectionAttack};
  const std::int32_t maxTurns = Info().maxTimeChangeDirection;
  bool useSkill = false;
  // The counter was raised before the wait, so this turn is already counted. With maxTurns = 5,
  // turn 3 takes a ready skill outright (5 - 2), turns 1, 2 and 4 take it by chance, and turn 5
  // resets the count to 0 and again takes a ready skill outright.
  if (currentTimeChangeDirection >= maxTurns) {
    currentTimeChangeDirection = 0;
    useSkill = CanUseSkill();
  } else {
    useSkill = (CanUseSkill() && currentTimeChangeDirection == maxTurns - 2) ||
               (CanUseSkill() && Draw() < Info().percentUseSKillIfAvailable);
  }
  if (useSkill) {
    ChangeToSkillAttack();
  } else {
    // The fighter turns round only on this path; a skill attack starts with the facing it had.
    current_behaviour = type_behaviour::SIMPLE_ATTACK;
    hasDogleSkill = false;
    if (PlayerController* self = characterController.get()) self->SwitchDirection();
  }
  // Cleared at the very end, on both paths, so the request to turn stays marked until the turn has
  // been dealt with.
  hasSwitchDirectionAttack = false;
  isRunningCoroutine = false;
}

engine::Routine AI::SwitchDirectionSkillThread() {
  if (isRunningCoroutine) co_return;
  isRunningCoroutine = true;
  current_behaviour = type_behaviour::TEMPORARY;
  ChargeIfPossible();
  // Skill turns raise the same counter as attack turns, but the reset happens in
  // SwitchDirectionAttackThread, so they bring its next outright skill closer.
  ++currentTimeChangeDirection;
  co_await engine::WaitForSeconds{Info().delaySwitchDirectionSkill};
  current_behaviour = type_behaviour::SKILL_ATTACK;
  // SKILL_ATTACK resumes with no skill marked as in use, so another one can be started after the
  // turn.
  isUsingSkill = false;
  if (PlayerController* self = characterController.get()) self->SwitchDirection();
  isRunningCoroutine = false;
}

// --- Entry points ---------------------------------------------------------------------------

void AI::AwakeAfterShock() {
  // Pending routines go first; one left waiting would wake later and overwrite the behaviour
  // chosen below.
  StopAllRoutines();
  isRunningCoroutine = false;
  timeInState = 0.0f;
  // A target is looked up only when a team battle has left the AI without one; an existing target
  // is kept.
  if (GameModData::IsTeamBattle() && !enemy)
    if (FindTarget* f = findTargetScript.get()) enemy = f->UpdateTargetEnemy();
  // ChangeToIdleAfterSkillThread clears this after its wait, so a hit that stops it early would
  // leave the flag set.
  isUsingSkill = false;
  if (DefendAI* d = defendAi.get()) d->ResetCanDefend();
  if (CanUseSkill() && Draw() < Info().percentUseSKillIfAvailable) {
    ChangeToSkillAttack();
  } else if (DrawInt(1, 2) == 2) {
    ChangeToRunAway();
  } else {
    ChangeToAttack();
  }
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
  // The routine's guard would end it at once if the flag were still set, hence the reset just
  // before.
  StartBehaviourRoutine("ChangeToIdleAfterSkillThread", ChangeToIdleAfterSkillThread());
}

void AI::AIChangeToIdle() {
  // Running routines are not stopped here, so one that is still waiting goes on to set its own
  // behaviour afterwards.
  current_behaviour = type_behaviour::IDLE;
  if (PlayerController* self = characterController.get()) self->ChangeToIdle();
  firstTimeInState = true;
  hasJumpInIdleState = false;
}

void AI::ChangeToDefend() {
  PlayerController* self = characterController.get();
  if (!self || self->isJumping) return;
  using State = PlayerController::type_state;
  const State s = self->currentState;
  // A refusal returns before canDefend is touched, so DefendAI tries again on its next Update
  // while the threat lasts.
  if (s != State::IDLE && s != State::MOVING && s != State::CHARGE) return;
  current_behaviour = type_behaviour::DEFEND;
  self->ChangeToDefend();  // refuses CHARGE itself: the behaviour still reads DEFEND
  firstTimeInState = true;
  hasJumpInIdleState = false;
  // Disarming also starts the way back: DefendAI's next Update sees the cleared flag and launches
  // the countdown to IDLE.
  if (DefendAI* d = defendAi.get()) d->canDefend = false;
}

void AI::DefendSpecialSkill() {
  if (!aiInfo) return;
  if (Draw() < aiInfo->percentDefendSpecialSkill)
    if (PlayerController* self = characterController.get()) self->DefendSpecialSkill();
}

void AI::GetDamage() {
  StopAllRoutines();
  // isUsingSkill is left as it was; AwakeAfterShock clears it when the AI recovers.
  isRunningCoroutine = false;
  current_behaviour = type_behaviour::DAMAGED;
}

}  // namespace tempest::game
