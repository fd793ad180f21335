#include "game/services/game_services.h"

namespace tempest::game {
namespace {

LinkService* installedLinks = nullptr;

}  // namespace

RecordingAdService& GameServices::AdStandIn() {
  static RecordingAdService standIn;
  return standIn;
}

RecordingLinkService& GameServices::LinkStandIn() {
  static RecordingLinkService standIn;
  return standIn;
}

RecordingReviewService& GameServices::ReviewStandIn() {
  static RecordingReviewService standIn;
  return standIn;
}

RecordingNotificationService& GameServices::NotificationStandIn() {
  static RecordingNotificationService standIn;
  return standIn;
}

AdService& GameServices::Ads() { return AdStandIn(); }

LinkService& GameServices::Links() { return installedLinks ? *installedLinks : LinkStandIn(); }

ReviewService& GameServices::Review() { return ReviewStandIn(); }

NotificationService& GameServices::Notifications() { return NotificationStandIn(); }

void GameServices::InstallLinks(LinkService* links) { installedLinks = links; }

}  // namespace tempest::game
