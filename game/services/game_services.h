#pragma once
// GameServices: the platform services the game talks to. The program installs the ones its
// platform offers (a browser, the review dialog and desktop notifications in a window); every
// other one is a recording stand-in, and tests read or script those stand-ins.
#include "game/services/service_recorders.h"

namespace tempest::game {

class GameServices {
 public:
  static AdService& Ads();
  static LinkService& Links();
  static ReviewService& Review();
  static NotificationService& Notifications();

  /// Use these from now on (not owned; each must outlive its use); null goes back to the
  /// stand-in.
  static void InstallLinks(LinkService* links);
  static void InstallReview(ReviewService* review);
  static void InstallNotifications(NotificationService* notifications);

  /// The stand-ins, whatever is installed.
  static RecordingAdService& AdStandIn();
  static RecordingLinkService& LinkStandIn();
  static RecordingReviewService& ReviewStandIn();
  static RecordingNotificationService& NotificationStandIn();
};

}  // namespace tempest::game
