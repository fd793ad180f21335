#pragma once
// ReviewService: the app store's in-app review: a flow is requested, then launched with the
// ticket the request returned; whether the store really shows its prompt is the store's call.
#include <functional>
#include <optional>
#include <string>

namespace tempest::game {

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  /// Asks for a review flow; `done` gets its ticket, or nothing when the request failed.
  virtual void RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) = 0;
  /// Launches the flow of `ticket`; `done` runs when the store is finished with it.
  virtual void LaunchReviewFlow(const std::string& ticket, std::function<void()> done) = 0;
};

}  // namespace tempest::game
