#pragma once
// TutorialController: runs the tutorial scene's lessons one after another. It opens a step
// (instruction, unlocked control, highlight, pointer animation), tests it each frame, and once
// it is done waits a moment, puts both fighters back where they started and opens the next;
// after the last one the dialog offers the way back to the main menu.
#include <cstdint>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/support/fast_singleton.h"

namespace tempest::engine {
class Animator;
class GameObject;
class Joystick;
class RectTransform;
}  // namespace tempest::engine

namespace tempest::game {

class CameraScript;
class InputController;
class PlayerController;
class TextDialog;
class TutorialStep;

class TutorialController : public engine::ComponentOf<TutorialController, FastSingleton<TutorialController>> {
 public:
  static constexpr const char* kTypeName = "TutorialController";
  /// Seconds of game time before the first step opens.
  static constexpr float kStartDelay = 1.0f;

  /// The steps in the order they run.
  std::vector<engine::Ref<TutorialStep>> listSteps;
  engine::Ref<TutorialStep> currStep;
  std::int32_t currStepIndex = 0;
  bool isFinishTutorial = false;
  engine::Ref<PlayerController> playerController;
  engine::Ref<PlayerController> enemyController;
  engine::Ref<InputController> inputController;
  engine::Ref<TextDialog> tutorialTxt;
  /// Plays the pointer animation named after each step ("None" at the end).
  engine::Ref<engine::Animator> tutorialAnimator;
  /// Seconds of game time between one step and the next.
  float stepInterval = 1.0f;
  bool hasStart = false;
  bool isChangingStep = false;
  /// The highlight put onto the step's button.
  engine::Ref<engine::RectTransform> maskRectTransform;
  engine::Ref<engine::GameObject> originPlayerTransform;
  engine::Ref<engine::GameObject> originEnemyTransform;
  engine::Ref<engine::Joystick> moveJoyStick;
  /// Shown only while the step teaches the guard (which spends it).
  engine::Ref<engine::GameObject> energyBar;
  engine::Ref<CameraScript> cameraFollowScript;

  /// Opens the next step, or finishes the tutorial after the last.
  void NextStep();
  /// Both fighters back at their start positions and facings.
  void ResetCharacterPosition();
  /// Hides the highlight (a permitted tap, or the fighter moving, shows the player found it).
  void HideMask();

  void Awake() override;
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// Paints the standing fighters' pictures (headless runs paint nothing).
  void PaintFighters() const;
  /// The first step after kStartDelay: the touch pad bound, the camera following.
  engine::Routine IEStart();
  /// Waits stepInterval with the pointer hidden, then opens the next step.
  engine::Routine IENextStep();
  /// Makes listSteps[currStepIndex] the open step and shows it.
  void OpenStep();
  /// The dialog's farewell; a tap on it leaves.
  void FinishTutorial();
  void PlacePointer(const char* stateName) const;
  void PlaceMask(const TutorialStep& step);
};

}  // namespace tempest::game
