#include "game/tutorial/text_dialog.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_step.h"

namespace tempest::game {
namespace {

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* text = label.get()) text->gameObject().SetActive(shown);
}

}  // namespace

void TextDialog::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  SetTypingSound(false);
}

void TextDialog::Show(const std::string& text, const std::string& continueText) {
  gameObject().SetActive(true);  // the panel waits hidden for the first step
  SetShown(counterTextUI, false);
  // One typewriter per label: a new text replaces the one still being typed.
  if (typing_ != engine::RoutineId{}) StopRoutine(typing_);
  // The typewriter waits before its first character is out, so the id is always a live one.
  typing_ = StartRoutine(IEShowText(text, continueText));
}

engine::Routine TextDialog::IEShowText(std::string text, std::string continueText) {
  SetShown(continueTextUI, false);
  // A text shorter than the opening characters is shown whole at once.
  std::size_t shown = std::min(kFirstCharacters, text.size());
  for (;;) {
    SetTypingSound(true);
    if (engine::Text* label = textUI.get()) label->SetText(std::string_view(text).substr(0, shown));
    co_await engine::WaitForSeconds{interval};
    if (shown == text.size()) break;
    ++shown;
  }
  SetTypingSound(false);
  if (engine::Text* label = continueTextUI.get()) {
    label->SetText(continueText);
    label->gameObject().SetActive(true);
  }
  if (engine::Text* counter = counterTextUI.get()) {
    counter->SetText("");
    counter->gameObject().SetActive(true);
  }
  typing_ = engine::RoutineId{};
}

void TextDialog::SetTypingSound(bool on) const {
  const bool soundOn = !gameSetting || gameSetting->isSoundOn;
  if (engine::AudioSource* sound = audioSource.get()) sound->SetEnabled(on && soundOn);
}

void TextDialog::OnPointerClick(const engine::PointerEventData&) {
  TutorialController* tutorial = tutorialController.get();
  if (!tutorial) tutorial = TutorialController::instance.get();
  if (!tutorial) return;
  // Before the first step opens there is nothing to complete.
  TutorialStep* step = tutorial->currStep.get();
  if (step && step->CompletesOnDialogTap()) step->isDone = true;
  if ((step && step->LeavesOnDialogTap()) || tutorial->isFinishTutorial) world()->scenes().LoadScene(0);
}

void TextDialog::VisitFields(engine::FieldVisitor& v) {
  v.Field("textUI", textUI);
  v.Field("continueTextUI", continueTextUI);
  v.Field("counterTextUI", counterTextUI);
  v.Field("interval", interval);
  v.Field("tutorialController", tutorialController);
  v.Field("audioSource", audioSource);
  v.Field("gameSetting", gameSetting);
}

}  // namespace tempest::game
