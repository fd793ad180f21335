/*
 * Shared progress and completion helpers for the concrete steps. HoldFor and CountUp advance a
 * total owned by the derived step, write it to the counter and, at the target, go through
 * CompleteWithCounter, which raises the isDone flag the controller polls.
 */
#include "game/tutorial/tutorial_step.h"

#include <cstdio>
#include <string>

#include "engine/core/game_time.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void TutorialStep::SetDoneCounter() {
  ShowCounter(kDoneText);
  // Drops a clear still pending, so the new "Done!" gets its full 1.5 seconds.
  CancelInvoke("DoneCounter");
  Invoke("DoneCounter", kDoneCounterTime, [this] { DoneCounter(); });
}

void TutorialStep::DoneCounter() {
  engine::Text* counter = counterTxt.get();
  // By default the next step opens after 1 second, before this runs at 1.5, so its progress may
  // already be on the counter and must stay.
  if (counter && counter->text() == kDoneText) counter->SetText("");
}

void TutorialStep::ShowCounter(const std::string& text) const {
  if (engine::Text* counter = counterTxt.get()) counter->SetText(text);
}

void TutorialStep::CompleteWithCounter() {
  SetDoneCounter();
  isDone = true;
}

void TutorialStep::HoldFor(float& held, float target) {
  held += engine::Time().deltaTime;
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(held));
  ShowCounter(shown);
  // At 60 frames a second a 5-second target takes about 300 calls; "Done!" then replaces the
  // number at once.
  if (held >= target) CompleteWithCounter();
}

void TutorialStep::CountUp(std::int32_t& done, std::int32_t target) {
  ++done;
  ShowCounter(std::to_string(done));
  if (done >= target) CompleteWithCounter();
}

void TutorialStep::VisitFields(engine::FieldVisitor& v) {
  v.Field("isDone", isDone);
  v.Field("stepName", stepName);
  v.Field("playerController", playerController);
  v.Field("info", info);
  v.Field("continueText", continueText);
  v.Field("counterTxt", counterTxt);
  v.Field("maskSize", maskSize);
  v.Field("targetButonTransform", targetButonTransform);
  v.Field("buttonActive", buttonActive);
}

}  // namespace tempest::game
