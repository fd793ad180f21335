/*
 * Sets each lesson's instruction text and ties the fighter's success callbacks to the lesson's
 * handlers. Start does both; the handlers then either count towards a target or mark the step
 * done. The skill lesson listens to three callbacks, which all end in Used. Without a fighter the
 * text is still set but nothing is subscribed, so no handler here can finish the step.
 */
#include "game/tutorial/action_tutorial_steps.h"

#include <string>

#include "game/fighter/player_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_info_string.h"

namespace tempest::game {

void AttackTutorial::Start() {
  info = TutorialInfoString::attackTutorialInfo;
  if (PlayerController* fighter = playerController.get())
    CountWhileOpen(fighter->OnAttackSuccess, &AttackTutorial::OnAttackSuccess);
}

void AttackTutorial::VisitFields(engine::FieldVisitor& v) {
  TutorialStep::VisitFields(v);
  v.Field("numAttackToCompleted", numAttackToCompleted);
  v.Field("numAttackSuccess", numAttackSuccess);
}

void JumpTutorial::Start() {
  info = TutorialInfoString::jumpTutorialInfo;
  if (PlayerController* fighter = playerController.get())
    CountWhileOpen(fighter->OnJumpSuccess, &JumpTutorial::OnJumpSuccess);
}

void JumpTutorial::VisitFields(engine::FieldVisitor& v) {
  TutorialStep::VisitFields(v);
  v.Field("numJumpToCompleted", numJumpToCompleted);
  v.Field("numJumpSuccess", numJumpSuccess);
}

void DashAttackTutorial::Start() {
  info = TutorialInfoString::dashAtkTutorialInfo;
  if (PlayerController* fighter = playerController.get())
    CountWhileOpen(fighter->OnDashAttackSuccess, &DashAttackTutorial::OnDashAttackSuccess);
}

void TeleportTutorial::Start() {
  info = TutorialInfoString::teleportTutorialInfo;
  if (PlayerController* fighter = playerController.get())
    CountWhileOpen(fighter->OnTeleportSuccess, &TeleportTutorial::OnTeleportSuccess);
}

void SkillTutorial::Start() {
  info = TutorialInfoString::skillTutorialInfo;
  PlayerController* fighter = playerController.get();
  if (!fighter) return;
  CountWhileOpen(fighter->OnSkill1Success, &SkillTutorial::OnSkill1Success);
  CountWhileOpen(fighter->OnSkill2Success, &SkillTutorial::OnSkill2Success);
  CountWhileOpen(fighter->OnSkill3Success, &SkillTutorial::OnSkill3Success);
}

// The reference is to one of the three completion flags, so it must be set before isDone is worked
// out from them below.
void SkillTutorial::Used(bool& skillCompleted) {
  skillCompleted = true;
  ++numCompleted;
  ShowCounter(std::to_string(numCompleted));
  // Runs on each skill used, not just the last, as the skills may come in any order.
  if (TutorialController* tutorial = TutorialController::instance.get())
    tutorial->stepInterval = kStepIntervalAfterSkill;
  // The flags decide, not the count: skill 1 twice and skill 2 once make numCompleted 3, yet
  // isDone stays false until skill 3 is used.
  isDone = isSkill1Completed && isSkill2Completed && isSkill3Completed;
}

void SkillTutorial::VisitFields(engine::FieldVisitor& v) {
  TutorialStep::VisitFields(v);
  v.Field("isSkill1Completed", isSkill1Completed);
  v.Field("isSkill2Completed", isSkill2Completed);
  v.Field("isSkill3Completed", isSkill3Completed);
  v.Field("numCompleted", numCompleted);
}

}  // namespace tempest::game
