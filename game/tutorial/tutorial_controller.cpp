/*
 * Drives the lessons as a small state machine: Awake wires the scene, IEStart opens the first
 * step, and Update runs the open step's test until isDone goes up. That starts IENextStep, which
 * moves the index on and opens the step there or ends in the farewell. The flags hasStart,
 * isChangingStep and isFinishTutorial tell Update when to hold back. TextDialog shares this state:
 * on a tap it reads currStep and isFinishTutorial, and it may set isDone itself.
 */
#include "game/tutorial/tutorial_controller.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/host/engine_host.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/camera_script.h"
#include "game/controls/input_controller.h"
#include "game/fighter/player_controller.h"
#include "game/tutorial/text_dialog.h"
#include "game/tutorial/tutorial_step.h"

namespace tempest::game {
namespace {

constexpr const char* kNoPointer = "None";

// Copies position and rotation together; if the fighter or its origin is missing, the fighter
// stays where it is.
void PutAt(PlayerController* fighter, const engine::GameObject* origin) {
  if (!fighter || !origin) return;
  fighter->transform().SetPosition(origin->transform().position());
  fighter->transform().SetRotation(origin->transform().rotation());
}

}  // namespace

void TutorialController::Awake() {
  FastSingleton::Awake();
  // An instance that is not the singleton stops here, so it adds no tap callback and changes no
  // step or joystick.
  if (!IsSingleton()) return;
  InputController* input = inputController.get();
  if (input) {
    input->hasStart = true;
    // The callback holds a Ref and checks it on each tap instead of capturing this, so it does not
    // rely on the controller outliving the input controller.
    input->OnTapSuccess.Add([self = engine::Ref<TutorialController>(this)] {
      if (TutorialController* tutorial = self.get()) tutorial->HideMask();
    });
  }
  for (const engine::Ref<TutorialStep>& s : listSteps)
    if (TutorialStep* step = s.get()) step->playerController = playerController;
  // The stick stays off through the start delay; OpenStep turns it on for the first step that has
  // a control.
  if (engine::Joystick* stick = moveJoyStick.get()) stick->SetInputEnabled(false);
  PaintFighters();
}

void TutorialController::PaintFighters() const {
  // The two fighters stand in the scene instead of being chosen and spawned, so nobody else
  // has their pictures painted.
  engine::EngineHost* host = engine::EngineHost::Current();
  if (!host) return;
  for (const PlayerController* fighter : {playerController.get(), enemyController.get()})
    if (const engine::Animator* look = fighter ? fighter->GetComponent<engine::Animator>() : nullptr)
      host->EnsureArt(look->look);  // a character's group is named after it
}

void TutorialController::Start() { StartRoutine(IEStart()); }

engine::Routine TutorialController::IEStart() {
  co_await engine::WaitForSeconds{kStartDelay};
  // OpenStep indexes listSteps without a range check, so an empty list has to be turned away here.
  // hasStart then stays false and the fighter is never bound to the input.
  if (listSteps.empty()) {
    engine::Log("TutorialController: the scene lists no steps; the tutorial ends at once");
    FinishTutorial();
    co_return;
  }
  OpenStep();
  hasStart = true;
  if (InputController* input = inputController.get()) input->SetPlayer(playerController.get());
  if (CameraScript* camera = cameraFollowScript.get()) camera->readyToFollow = true;
}

void TutorialController::Update() {
  if (isFinishTutorial || !hasStart) return;
  TutorialStep* step = currStep.get();
  if (!step) return;
  // A step can also be done without Execute, through a dialog tap, so isDone is tested again
  // below. A step that completes in Execute starts its change in the same frame.
  if (!step->isDone) step->Execute();
  // The finished step stays in currStep with isDone set for the whole wait, about 60 updates at 60
  // frames a second and a stepInterval of 1. Without the flag each of them would start another
  // IENextStep and skip lessons.
  if (step->isDone && !isChangingStep) {
    isChangingStep = true;
    StartRoutine(IENextStep());
  }
}

engine::Routine TutorialController::IENextStep() {
  if (engine::Animator* pointer = tutorialAnimator.get()) pointer->gameObject().SetActive(false);
  co_await engine::WaitForSeconds{stepInterval};
  // The pointer has to be active again before NextStep, which plays the new state on it.
  if (engine::Animator* pointer = tutorialAnimator.get()) pointer->gameObject().SetActive(true);
  NextStep();
  isChangingStep = false;
  // Runs after the last step too, so the fighters are also back in place for the farewell.
  ResetCharacterPosition();
}

void TutorialController::NextStep() {
  engine::Log("Done, next step");
  if (TutorialStep* done = currStep.get()) done->isCurrent = false;
  ++currStepIndex;
  // With three steps, finishing the last moves the index from 2 to 3, which equals the size and
  // ends the tutorial. currStep then still refers to that last step.
  if (currStepIndex >= static_cast<std::int32_t>(listSteps.size())) {
    FinishTutorial();
    return;
  }
  OpenStep();
}

// Needs currStepIndex to lie within listSteps. currStep is set before the null check, so a missing
// entry leaves it null, which Update and the dialog both test for.
void TutorialController::OpenStep() {
  TutorialStep* step = listSteps[static_cast<std::size_t>(currStepIndex)].get();
  currStep = step;
  if (!step) {
    engine::Log("TutorialController: step " + std::to_string(currStepIndex) + " is missing; the tutorial ends here");
    FinishTutorial();
    return;
  }
  step->isCurrent = true;
  if (InputController* input = inputController.get()) input->currButtonActive = step->buttonActive;
  engine::Log("Step: " + step->stepName);
  if (TextDialog* dialog = tutorialTxt.get()) dialog->Show(step->info, step->continueText);
  // Any step with a control frees the stick, not just the walking lesson; a step with NONE holds
  // it still.
  if (engine::Joystick* stick = moveJoyStick.get()) stick->SetInputEnabled(step->buttonActive != ButtonActive::NONE);
  if (engine::GameObject* bar = energyBar.get()) bar->SetActive(step->buttonActive == ButtonActive::DEFEND);
  // The highlight first: showing it starts its animator over, and the pointer's state goes on top.
  PlaceMask(*step);
  PlacePointer(step->stepName.c_str());
}

// Reached from an empty list, a missing step or the end of the list. Raising the flag stops Update
// and makes a tap on the dialog load scene 0.
void TutorialController::FinishTutorial() {
  isFinishTutorial = true;
  engine::Log("Finish tutorial");
  if (TextDialog* dialog = tutorialTxt.get()) dialog->Show("Well done! You know every move now.", "Tap here to go back to the menu");
  PlacePointer(kNoPointer);
  HideMask();
}

void TutorialController::PlacePointer(const char* stateName) const {
  if (engine::Animator* pointer = tutorialAnimator.get()) pointer->Play(stateName);
}

void TutorialController::PlaceMask(const TutorialStep& step) {
  engine::RectTransform* mask = maskRectTransform.get();
  if (!mask) return;
  // A step without a button to point at (the farewell, a message) keeps the highlight away
  // rather than leaving it on the last button.
  engine::RectTransform* target = step.HighlightsButton() ? step.targetButonTransform.get() : nullptr;
  if (!target) {
    HideMask();
    return;
  }
  mask->AttachTo(*target);
  mask->sizeDelta = step.maskSize;
  mask->gameObject().SetActive(true);
}

void TutorialController::HideMask() {
  if (engine::RectTransform* mask = maskRectTransform.get()) mask->gameObject().SetActive(false);
}

void TutorialController::ResetCharacterPosition() {
  PutAt(playerController.get(), originPlayerTransform.get());
  PutAt(enemyController.get(), originEnemyTransform.get());
}

// The progress fields are visited along with the scene references; isCurrent of the steps is not,
// as OpenStep sets it.
void TutorialController::VisitFields(engine::FieldVisitor& v) {
  v.Field("listSteps", listSteps);
  v.Field("currStep", currStep);
  v.Field("currStepIndex", currStepIndex);
  v.Field("isFinishTutorial", isFinishTutorial);
  v.Field("playerController", playerController);
  v.Field("enemyController", enemyController);
  v.Field("inputController", inputController);
  v.Field("tutorialTxt", tutorialTxt);
  v.Field("tutorialAnimator", tutorialAnimator);
  v.Field("stepInterval", stepInterval);
  v.Field("hasStart", hasStart);
  v.Field("isChangingStep", isChangingStep);
  v.Field("maskRectTransform", maskRectTransform);
  v.Field("originPlayerTransform", originPlayerTransform);
  v.Field("originEnemyTransform", originEnemyTransform);
  v.Field("moveJoyStick", moveJoyStick);
  v.Field("energyBar", energyBar);
  v.Field("cameraFollowScript", cameraFollowScript);
}

}  // namespace tempest::game
