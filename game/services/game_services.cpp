#include "game/services/game_services.h"

namespace tempest::game {
namespace {

LinkService* installedLinks = nullptr;
ReviewService* installedReview = nullptr;
NotificationService* installedNotifications = nullptr;

template <class Service>
Service& InstalledOr(Service* installed, Service& standIn) {
  return installed ? *installed : standIn;
}

}  // namespace

RecordingAdService& GameServices::AdStandIn() {
  // Built on first use and the same object from then on, so what it has recorded carries over
  // between calls.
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

// The type is named because the two arguments, a base pointer and a derived reference, would
// deduce different ones.
LinkService& GameServices::Links() { return InstalledOr<LinkService>(installedLinks, LinkStandIn()); }

ReviewService& GameServices::Review() { return InstalledOr<ReviewService>(installedReview, ReviewStandIn()); }

NotificationService& GameServices::Notifications() {
  return InstalledOr<NotificationService>(installedNotifications, NotificationStandIn());
}

void GameServices::InstallLinks(LinkService* links) { installedLinks = links; }
void GameServices::InstallReview(ReviewService* review) { installedReview = review; }
void GameServices::InstallNotifications(NotificationService* notifications) { installedNotifications = notifications; }

}  // namespace tempest::game
