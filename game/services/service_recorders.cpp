/*
 * Implements the ad, link, review and notification services without a platform behind them: calls
 * are noted in public counters and lists, and those that owe a reply give a scripted one. Review
 * callbacks run before the call returns, while a rewarded video is handed to its placeholder,
 * which replies later. The scripted video answer can come from the environment, through the same
 * name table that words the log.
 */
#include "game/services/service_recorders.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "game/services/rewarded_video_placeholder.h"

namespace tempest::game {

void RecordingAdService::Initialize() {
  ++initializations;
  engine::Log("Advertising started");
}

void RecordingAdService::ShowInterstitial(std::string_view from) {
  // emplace_back builds a std::string from the view, so the record stays valid after the caller's
  // text is gone.
  interstitials.emplace_back(from);
  engine::Log("Interstitial advertisement requested by " + std::string(from));
}

namespace {

// Read both ways: AnswerName goes from value to name, SetAnswerFromEnvironment from name to value.
// A new result needs its row here to be logged by name and accepted from the environment.
constexpr std::pair<const char*, RewardedVideoResult> kAnswerNames[] = {
    {"earned", RewardedVideoResult::Earned},
    {"declined", RewardedVideoResult::Declined},
    {"unavailable", RewardedVideoResult::Unavailable}};

const char* AnswerName(RewardedVideoResult result) {
  for (const auto& [name, value] : kAnswerNames)
    if (value == result) return name;
  return "?";
}

}  // namespace

void RecordingAdService::ShowRewardedVideo(std::string_view from, RewardedVideoDone done) {
  rewardedVideos.emplace_back(from);
  engine::Log("Rewarded video requested by " + std::string(from) + " (the stand-in answers " +
              AnswerName(rewardedAnswer) + ")");
  // The answer and the duration are passed by value, so changing either field affects later videos
  // and not the one already playing.
  RewardedVideoPlaceholder::Show(rewardedAnswer, placeholderSeconds, std::move(done));
}

bool RecordingAdService::SetAnswerFromEnvironment() {
  const char* value = std::getenv(kAnswerVariable);
  // An unset variable counts as success and keeps the current answer; one that is set but empty
  // matches no name and ends in the false below.
  if (!value) return true;
  for (const auto& [name, result] : kAnswerNames) {
    // The view makes this compare text, not pointers. The match is exact, so "Earned" is refused.
    if (std::string_view(value) == name) {
      rewardedAnswer = result;
      return true;
    }
  }
  engine::Log(std::string(kAnswerVariable) + " is \"" + std::string(value).substr(0, 40) +
              "\": use earned, declined or unavailable");
  return false;
}

bool RecordingLinkService::Open(const std::string& url) {
  opened.push_back(url);
  engine::Log("Open link: " + std::string(url));
  return true;
}

void RecordingReviewService::RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) {
  ++requests;
  // The count rises before the ticket is named, and failed requests count too: the first ticket is
  // review-ticket-1, but after one failure the next is review-ticket-2.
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
