#pragma once
// RewardedVideoPlaceholder: the desktop's stand-in for a rewarded video: a short placeholder
// that plays, can be skipped, and then answers its caller.
#include "engine/core/component.h"
#include "game/services/ad_service.h"

namespace tempest::game {

/// Lives on an object of its own that survives scene loads. Unless skipped it plays for
/// `seconds` of real time (so a paused game still gets its answer) and answers `answer`;
/// Skip() closes it early (Declined). It always answers exactly once, on a later frame than
/// the one that asked, and then removes its object.
class RewardedVideoPlaceholder : public engine::ComponentOf<RewardedVideoPlaceholder> {
 public:
  static constexpr const char* kTypeName = "RewardedVideoPlaceholder";

  /// Shows a placeholder in the current world that answers `done`; without a world (no game
  /// running) there is nothing to show it in and `done` hears Unavailable at once.
  static void Show(RewardedVideoResult answer, float seconds, AdService::RewardedVideoDone done);

  void Update() override;
  void OnDestroy() override;
  /// Closes the video early: the viewer declined the reward.
  void Skip();

 private:
  void Answer(RewardedVideoResult result);

  RewardedVideoResult answer_ = RewardedVideoResult::Earned;
  float secondsLeft_ = 0.0f;
  std::int64_t askedOnFrame_ = 0;
  AdService::RewardedVideoDone done_;
};

}  // namespace tempest::game
