/*
 * Completes lessons by how long the fighter keeps up a state: moving, charging or defending. Each
 * Execute polls the fighter and, while the state holds, passes the step's elapsed time and its
 * target to HoldFor. These steps subscribe to no callbacks, so progress depends on Execute being
 * called repeatedly.
 */
#include "game/tutorial/hold_tutorial_steps.h"

#include "game/fighter/player_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_info_string.h"

namespace tempest::game {

void MoveTutorialStep::Execute() {
  const PlayerController* fighter = playerController.get();
  // Standing still leaves currTimeMove as it was; nothing here sets it back to zero.
  if (!fighter || !fighter->IsMoving()) return;
  // The mask goes at the first movement found, before the required time is up.
  if (TutorialController* tutorial = TutorialController::instance.get()) tutorial->HideMask();
  HoldFor(currTimeMove, timeMove);
}

void MoveTutorialStep::VisitFields(engine::FieldVisitor& v) {
  TutorialStep::VisitFields(v);
  v.Field("timeMove", timeMove);
  v.Field("currTimeMove", currTimeMove);
}

void ChargeTutorial::Start() { info = TutorialInfoString::chargeTutorialInfo; }

void ChargeTutorial::Execute() {
  const PlayerController* fighter = playerController.get();
  if (fighter && fighter->IsCharging()) HoldFor(currTimeCharge, timeChargeToComplete);
}

void ChargeTutorial::VisitFields(engine::FieldVisitor& v) {
  TutorialStep::VisitFields(v);
  v.Field("timeChargeToComplete", timeChargeToComplete);
  v.Field("currTimeCharge", currTimeCharge);
}

void DefendTutorial::Start() { info = TutorialInfoString::defendTutorialInfo; }

void DefendTutorial::Execute() {
  const PlayerController* fighter = playerController.get();
  if (fighter && fighter->isDefend) HoldFor(currTimeDefend, timeDefendToComplete);
}

void DefendTutorial::VisitFields(engine::FieldVisitor& v) {
  TutorialStep::VisitFields(v);
  v.Field("timeDefendToComplete", timeDefendToComplete);
  v.Field("currTimeDefend", currTimeDefend);
}

}  // namespace tempest::game
