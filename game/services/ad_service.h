#pragma once
// AdService: what the game asks of an advertising network: start it, show an interstitial and
// go on at once, show a rewarded video and hear whether the viewer earned the reward.
#include <functional>
#include <string_view>

namespace tempest::game {

class AdService {
 public:
  virtual ~AdService() = default;
  /// Starts the network (the main menu does, on every visit).
  virtual void Initialize() = 0;
  /// Shows an interstitial on behalf of `from` ("Pause"); returns at once.
  virtual void ShowInterstitial(std::string_view from) = 0;
  /// Shows a rewarded video on behalf of `from`; `done(true)` when it was watched to the end.
  virtual void ShowRewardedVideo(std::string_view from, std::function<void(bool earned)> done) = 0;
};

}  // namespace tempest::game
