#pragma once
// TutorialStep: one lesson of the tutorial: its instruction, the control it unlocks, where the
// highlight goes, and the test that tells the lesson is learnt. The controller runs the test of
// the open step once a frame; the steps that count the fighter's actions count only while they
// are open, so nothing done earlier completes a later lesson.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/controls/button_active.h"
#include "game/support/callback.h"

namespace tempest::engine {
class RectTransform;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class PlayerController;

class TutorialStep : public engine::Component {
 public:
  /// Seconds of game time the "Done!" counter stays up.
  static constexpr float kDoneCounterTime = 1.5f;
  static constexpr const char* kDoneText = "Done!";

  /// The step is complete.
  bool isDone = false;
  /// The pointer animation's state for this step and its name in the debug log.
  std::string stepName;
  /// The player's fighter, handed over by the controller on wake.
  engine::Ref<PlayerController> playerController;
  /// The instruction; the steps that teach one control replace it with their built-in text.
  std::string info;
  /// The line shown under the instruction once it is typed.
  std::string continueText;
  /// The step's progress counter.
  engine::Ref<engine::Text> counterTxt;
  /// Size of the highlight around the button.
  glm::vec2 maskSize{0.0f, 0.0f};
  /// The button the highlight goes to; none keeps the highlight hidden.
  engine::Ref<engine::RectTransform> targetButonTransform;
  /// The control this step lets through the touch pad's gate.
  ButtonActive buttonActive = ButtonActive::NONE;
  /// True while this is the step the controller has open.
  bool isCurrent = false;

  /// Whether the highlight goes onto the target button while this step is open.
  virtual bool HighlightsButton() const { return true; }
  /// Whether a tap on the dialog completes the step, or leaves the tutorial.
  virtual bool CompletesOnDialogTap() const { return false; }
  virtual bool LeavesOnDialogTap() const { return false; }

  /// The completion test, run once a frame while the step is open and not done.
  virtual void Execute() {}
  /// Shows "Done!" on the counter and clears it kDoneCounterTime later.
  void SetDoneCounter();
  /// Clears the counter unless something else was written to it meanwhile.
  void DoneCounter();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  /// Writes the step's progress.
  void ShowCounter(const std::string& text) const;
  /// "Done!", then the step is complete.
  void CompleteWithCounter();
  /// Adds this frame's game time to `held` and shows it ("0.0"); completes at `target`.
  void HoldFor(float& held, float target);
  /// Adds one to `done` and shows it; completes at `target`.
  void CountUp(std::int32_t& done, std::int32_t target);
  /// Calls `handler` on each raise of the fighter's `event` while this step is open and not
  /// done; a raise before the step's turn or after it counts for nothing.
  template <class T>
  void CountWhileOpen(Callback& event, void (T::*handler)()) {
    event.Add([self = engine::Ref<TutorialStep>(this), handler] {
      TutorialStep* step = self.get();
      if (step && step->isCurrent && !step->isDone) (static_cast<T*>(step)->*handler)();
    });
  }
};

/// A message the player reads and taps away.
class TextStep : public engine::ComponentOf<TextStep, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "TextStep";
  bool HighlightsButton() const override { return false; }
  bool CompletesOnDialogTap() const override { return true; }
};

/// The farewell: a tap on the dialog goes back to the main menu.
class EndStep : public engine::ComponentOf<EndStep, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "EndStep";
  bool LeavesOnDialogTap() const override { return true; }
};

}  // namespace tempest::game
