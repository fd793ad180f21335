/*
 * Plays a timed card in place of a video and reports one result to the caller's callback. Show
 * builds the canvas and stores the answer, the callback and the frame of the request; Update then
 * counts down and gives the stored answer at zero, while the Skip button gives Declined. Both ways
 * end in Answer, and done_ holding a callback is the shared sign that the video is still
 * unanswered.
 */
#include "game/services/rewarded_video_placeholder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"

namespace tempest::game {
namespace {

// Over every other canvas of the game.
constexpr int kSortOrder = 1000;

}  // namespace

void RewardedVideoPlaceholder::Show(RewardedVideoResult answer, float seconds, AdService::RewardedVideoDone done) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::Log("Rewarded video: no game running to show it in");
    if (done) done(RewardedVideoResult::Unavailable);
    return;
  }
  engine::GameObject* canvas = engine::ui::CreateCanvas(*world, "RewardedVideo", kSortOrder);
  world->DontDestroyOnLoad(canvas);
  auto* video = canvas->AddComponent<RewardedVideoPlaceholder>();
  video->answer_ = answer;
  // Update compares against this frame, so a callback is not run by Update while its caller is
  // still in the frame that asked.
  video->askedOnFrame_ = world->time().frameCount;
  video->done_ = std::move(done);
  // Nothing to show when none is available: the answer still waits for the next frame.
  if (answer == RewardedVideoResult::Unavailable) return;
  // Set only past the return above: an unavailable video keeps 0 seconds, so its first counted
  // Update already answers.
  video->secondsLeft_ = seconds;
  using engine::Color;
  const glm::vec2 centre(0.5f, 0.5f);
  engine::ui::CreateImage(*canvas, "Screen", centre, {0, 0}, {4000, 4000}, {}, Color(0.02f, 0.03f, 0.08f, 0.94f));
  engine::GameObject& card = engine::ui::CreateImage(*canvas, "Card", centre, {0, 40}, {980, 520}, "ui/panel")->gameObject();
  engine::ui::CreateText(card, "Title", {0.5f, 1.0f}, {0, -90}, {900, 90}, "Rewarded video", 64);
  engine::ui::CreateText(card, "Note", centre, {0, 10}, {900, 80},
                         "Watch to the end to earn your reward", 36, engine::TextAnchor::MiddleCenter,
                         Color(0.85f, 0.88f, 1.0f));
  video->countdown_ = engine::ui::CreateText(card, "Countdown", {0.5f, 0.0f}, {0, 110}, {900, 80}, "", 44,
                                             engine::TextAnchor::MiddleCenter, Color(1.0f, 0.85f, 0.3f));
  video->ShowSecondsLeft();
  engine::Button* skip = engine::ui::CreateButton(*canvas, "SkipButton", {1.0f, 1.0f}, {-170, -90}, {260, 110},
                                                  "ui/button_rect/orange", "Skip", 44);
  skip->onClick.AddListener([video = engine::Ref<RewardedVideoPlaceholder>(video)] {
    if (video) video->Skip();
  });
}

void RewardedVideoPlaceholder::ShowSecondsLeft() {
  // Rounded up, so 2.3 seconds left reads as 3 and 0 appears only when the time is up; the max
  // keeps an overshoot such as -0.02 from counting below zero.
  const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f)));
  // The text is set only when the whole number changes. shownSeconds_ starts at -1, which no count
  // can equal, so the first call writes even a 0. An unavailable video has no countdown text and
  // stops here.
  if (!countdown_ || seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  countdown_->SetText("Reward in " + std::to_string(seconds) + " s");
}

void RewardedVideoPlaceholder::Update() {
  if (!done_ || world()->time().frameCount <= askedOnFrame_) return;
  secondsLeft_ -= world()->time().unscaledDeltaTime;
  ShowSecondsLeft();
  if (secondsLeft_ <= 0.0f) Answer(answer_);
}

void RewardedVideoPlaceholder::Skip() {
  if (done_) Answer(RewardedVideoResult::Declined);
}

void RewardedVideoPlaceholder::Answer(RewardedVideoResult result) {
  // done_ is emptied before the callback runs, so neither Update nor a late Skip can answer again,
  // and the local keeps the callback usable after Destroy.
  AdService::RewardedVideoDone done = std::move(done_);
  done_ = nullptr;
  world()->Destroy(&gameObject());
  done(result);
}

}  // namespace tempest::game
