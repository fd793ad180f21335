#pragma once
// The stand-ins for the platform services this machine lacks: each writes what the game asked to
// the debug log, keeps a record a test can read, and answers as scripted (a rewarded video is
// watched to the end, a review flow gets a ticket, unless told otherwise).
#include <string_view>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ad_service.h"
#include "game/services/link_service.h"
#include "game/services/notification_service.h"
#include "game/services/review_service.h"

namespace tempest::game {

class RecordingAdService : public AdService {
 public:
  void Initialize() override;
  void ShowInterstitial(std::string_view from) override;
  /// Shows a RewardedVideoPlaceholder that answers `rewardedAnswer` on a later frame.
  void ShowRewardedVideo(std::string_view from, RewardedVideoDone done) override;

  /// The environment variable that sets rewardedAnswer: "earned", "declined" or "unavailable".
  static constexpr const char* kAnswerVariable = "TEMPEST_REWARDED_VIDEO";
  /// Sets rewardedAnswer from TEMPEST_REWARDED_VIDEO when it is set; false (logged) when it
  /// names no answer, which leaves the answer as it was.
  bool SetAnswerFromEnvironment();

  int initializations = 0;
  /// Who asked, in order.
  std::vector<std::string> interstitials;
  std::vector<std::string> rewardedVideos;
  /// What the next rewarded videos answer when they play to their end.
  RewardedVideoResult rewardedAnswer = RewardedVideoResult::Earned;
  /// How long the placeholder plays, in seconds of real time (0: it answers on the next frame).
  float placeholderSeconds = 3.0f;
};

class RecordingLinkService : public LinkService {
 public:
  /// The addresses that passed the check, in order.
  std::vector<std::string> opened;

 protected:
  bool Open(const std::string& url) override;
};

class RecordingReviewService : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) override;
  void LaunchReviewFlow(const std::string& ticket, std::function<void()> done) override;
  int requests = 0;
  std::vector<std::string> launched;
  /// False: requests fail, as with no store to ask.
  bool requestAnswer = true;
};

class RecordingNotificationService : public NotificationService {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification, const std::string& channelId) override;
  std::vector<NotificationChannel> channels;
  std::vector<std::pair<LocalNotification, std::string>> scheduled;
};

}  // namespace tempest::game
