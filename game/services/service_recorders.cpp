#include "game/services/service_recorders.h"

#include "engine/core/log.h"

namespace tempest::game {

void RecordingAdService::Initialize() {
  ++initializations;
  engine::Log("Advertising started");
}

void RecordingAdService::ShowInterstitial(std::string_view from) {
  interstitials.emplace_back(from);
  engine::Log("Interstitial advertisement requested by " + std::string(from));
}

void RecordingAdService::ShowRewardedVideo(std::string_view from, std::function<void(bool earned)> done) {
  rewardedVideos.emplace_back(from);
  engine::Log("Rewarded video requested by " + std::string(from) + (rewardedAnswer ? ": watched" : ": closed early"));
  if (done) done(rewardedAnswer);
}

bool RecordingLinkService::OpenURL(std::string_view url) {
  opened.emplace_back(url);
  engine::Log("Open link: " + std::string(url));
  return true;
}

void RecordingReviewService::RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) {
  ++requests;
  if (done) done(requestAnswer ? std::optional<std::string>("review-ticket-" + std::to_string(requests)) : std::nullopt);
}

void RecordingReviewService::LaunchReviewFlow(const std::string& ticket, std::function<void()> done) {
  launched.push_back(ticket);
  engine::Log("Review prompt shown for " + ticket);
  if (done) done();
}

void RecordingNotificationService::RegisterChannel(const NotificationChannel& channel) {
  channels.push_back(channel);
}

void RecordingNotificationService::Schedule(const LocalNotification& notification, const std::string& channelId) {
  scheduled.emplace_back(notification, channelId);
  engine::Log("Notification \"" + notification.title + "\" in " + std::to_string(notification.fireInSeconds) +
              " s on " + channelId);
}

}  // namespace tempest::game
