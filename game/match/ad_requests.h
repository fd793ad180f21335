#pragma once
// AdRequests: where the match asks for an interstitial advertisement (pausing, the result
// panel). No advertising service runs in this build, so a request is written to the debug log
// and counted; the service, once there, answers the same call.
#include <cstdint>
#include <string_view>

namespace tempest::game {

class AdRequests {
 public:
  /// Asks for an interstitial advertisement on behalf of `from` ("Pause"); returns at once.
  static void ShowInterstitial(std::string_view from);
  /// Interstitials asked for since the app started.
  static std::int32_t interstitialCount() { return interstitials_; }

 private:
  inline static std::int32_t interstitials_ = 0;
};

}  // namespace tempest::game
