#pragma once
// GameServices: the platform services the game talks to. The program installs the ones its
// platform offers (a browser in a window); every other one is a recording stand-in, and tests
// read or script those stand-ins.
#include "game/services/service_recorders.h"

namespace tempest::game {

class GameServices {
 public:
  /// The app's package identifier, appended to the store page's link.
  static constexpr const char* kApplicationIdentifier = "com.tempestduel.game";

  static AdService& Ads();
  static LinkService& Links();
  static ReviewService& Review();
  static NotificationService& Notifications();

  /// Uses `links` from now on (not owned; it must outlive its use); null goes back to the
  /// stand-in.
  static void InstallLinks(LinkService* links);

  /// The stand-ins, whatever is installed.
  static RecordingAdService& AdStandIn();
  static RecordingLinkService& LinkStandIn();
  static RecordingReviewService& ReviewStandIn();
  static RecordingNotificationService& NotificationStandIn();
};

}  // namespace tempest::game
