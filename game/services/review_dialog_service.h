#pragma once
// ReviewDialogService: the desktop's in-app review: every request is counted and answered with a
// ticket (or with the error a test or TEMPEST_REVIEW_ERROR injects), and a launch shows the
// in-game rating dialog.
#include <string>

#include "game/services/review_service.h"

namespace tempest::game {

/// Answers requests at once and counts them and the prompts it shows; the ticket's launch ends
/// when the player closes the dialog.
class ReviewDialogService : public ReviewService {
 public:
  /// The environment variable that makes every request fail with its text.
  static constexpr const char* kErrorVariable = "TEMPEST_REVIEW_ERROR";

  void RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) override;
  /// Shows a ReviewPrompt; `done` runs when the player closes it (at once when no game runs).
  void LaunchReviewFlow(const std::string& ticket, std::function<void()> done) override;

  /// Sets requestError from TEMPEST_REVIEW_ERROR when it is set.
  void SetErrorFromEnvironment();

  /// Not empty: every request fails with this error, as with a store that cannot be reached.
  std::string requestError;
  int requests = 0;
  int promptsShown = 0;
  /// The stars of the last rating given (0: none yet, or "Not now").
  int lastStars = 0;
};

}  // namespace tempest::game
