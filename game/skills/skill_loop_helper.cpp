/*
 * Lets a looping pose run for loopTime and then plays its end state. Repeated clip events reach
 * StartFinishSkillCoroutine, hasStart lets the first one start the routine, and the routine clears
 * it at the end so that a later loop can start a timer again.
 */
#include "game/skills/skill_loop_helper.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_clock.h"

namespace tempest::game {

void SkillLoopHelper::Awake() {
  playerController = GetComponent<PlayerController>();
  animator = GetComponent<engine::Animator>();
}

void SkillLoopHelper::StartFinishSkillCoroutine() {
  if (hasStart) return;
  hasStart = true;
  StartRoutine(FinishLoopSkillCoroutine());
}

// The clock is chosen once, before the wait; a later change of the animator's update mode does not
// move a running timer.
engine::Routine SkillLoopHelper::FinishLoopSkillCoroutine() {
  engine::Log("finish couriton start");
  // On the loop's own clock: a loop played through a special-skill freeze runs on real time.
  if (RunsOnRealTime(animator.get()))
    co_await engine::WaitForSecondsRealtime{loopTime};
  else
    co_await engine::WaitForSeconds{loopTime};
  const PlayerController* fighter = playerController.get();
  // With the fighter missing or stunned, the animator found in Awake plays the end state instead
  // of the fighter's own reference.
  engine::Animator* ends = fighter && !fighter->IsStun() ? fighter->animator.get() : animator.get();
  if (ends) ends->Play(skillEndAnimationName);
  hasStart = false;
}

void SkillLoopHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("loopTime", loopTime);
  v.Field("skillEndAnimationName", skillEndAnimationName);
  v.Operation<&SkillLoopHelper::StartFinishSkillCoroutine>("StartFinishSkillCoroutine", this);
}

}  // namespace tempest::game
