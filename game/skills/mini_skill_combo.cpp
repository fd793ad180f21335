/*
 * Holds a looping pose for skillTime seconds and then plays the end state, through a routine that
 * an animation event starts.
 */
#include "game/skills/mini_skill_combo.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_clock.h"

namespace tempest::game {

void MiniSkillCombo::Start() {
  animator = GetComponent<engine::Animator>();
  playerController = GetComponent<PlayerController>();
}

void MiniSkillCombo::ChangeToLoop() {
  if (engine::Animator* a = animator.get()) a->Play(loopState);
  StartRoutine(FinishThread());
}

engine::Routine MiniSkillCombo::FinishThread() {
  // The wait uses the animator's own clock, so pose and timer stay in step when game time is
  // slowed.
  if (RunsOnRealTime(animator.get()))
    co_await engine::WaitForSecondsRealtime{skillTime};
  else
    co_await engine::WaitForSeconds{skillTime};
  const PlayerController* fighter = playerController.get();
  // Read only after the wait: a fighter stunned at that moment keeps its stun animation, while a
  // stun already over does not hold back the end state.
  if (fighter && fighter->currentState == PlayerController::type_state::STUN) co_return;
  if (engine::Animator* a = animator.get()) a->Play(endState);
}

void MiniSkillCombo::VisitFields(engine::FieldVisitor& v) {
  v.Field("loopState", loopState);
  v.Field("endState", endState);
  v.Field("skillTime", skillTime);
  v.Field("animator", animator);
  v.Operation<&MiniSkillCombo::ChangeToLoop>("ChangeToLoop", this);
}

}  // namespace tempest::game
