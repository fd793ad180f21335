#pragma once
// RewardedVideoPlaceholder: the desktop's stand-in for a rewarded video: a short placeholder
// that plays, can be skipped, and then answers its caller.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/services/ad_service.h"

namespace tempest::game {

/// Lives on a canvas of its own over everything, which survives scene loads: a dark screen that
/// takes every touch, a card counting down to the reward and a Skip button. Unless skipped it
/// plays for
/// `seconds` of real time (so a paused game still gets its answer) and answers `answer`;
/// Skip() closes it early (Declined). It answers exactly once, on a later frame than the one
/// that asked, and then removes its object (a game that closes first hears nothing more).
class RewardedVideoPlaceholder : public engine::ComponentOf<RewardedVideoPlaceholder> {
 public:
  static constexpr const char* kTypeName = "RewardedVideoPlaceholder";

  /// Shows a placeholder in the current world that answers `done`; without a world (no game
  /// running) there is nothing to show it in and `done` hears Unavailable at once.
  static void Show(RewardedVideoResult answer, float seconds, AdService::RewardedVideoDone done);

  void Update() override;
  /// Closes the video early: the viewer declined the reward.
  void Skip();

 private:
  void Answer(RewardedVideoResult result);

  void ShowSecondsLeft();

  engine::Ref<engine::Text> countdown_;
  int shownSeconds_ = -1;
  RewardedVideoResult answer_ = RewardedVideoResult::Earned;
  float secondsLeft_ = 0.0f;
  std::int64_t askedOnFrame_ = 0;
  AdService::RewardedVideoDone done_;
};

}  // namespace tempest::game
