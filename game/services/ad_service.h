#pragma once
// AdService: what the game asks of an advertising network: start it, show an interstitial and
// go on at once, show a rewarded video and hear on a later frame how it ended.
#include <functional>
#include <string_view>

namespace tempest::game {

/// How a rewarded video ended: watched to the end, closed early, or none could be shown.
enum class RewardedVideoResult { Earned, Declined, Unavailable };

class AdService {
 public:
  using RewardedVideoDone = std::function<void(RewardedVideoResult)>;

  virtual ~AdService() = default;
  /// Starts the network (the main menu does, on every visit).
  virtual void Initialize() = 0;
  /// Shows an interstitial on behalf of `from` ("Pause"); returns at once.
  virtual void ShowInterstitial(std::string_view from) = 0;
  /// Shows a rewarded video on behalf of `from`. `done` is called once, on a later frame of the
  /// main loop, never from inside this call: the caller may be gone by then, so it must hold
  /// handles, not plain pointers.
  virtual void ShowRewardedVideo(std::string_view from, RewardedVideoDone done) = 0;
};

}  // namespace tempest::game
