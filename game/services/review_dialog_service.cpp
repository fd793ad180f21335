/*
 * Plays the store's part in a review: requests are answered inside the call, while a launch is
 * answered when the dialog closes. The public counters and the last rating record what happened.
 */
#include "game/services/review_dialog_service.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "game/services/review_prompt.h"

namespace tempest::game {

void ReviewDialogService::RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) {
  // Failed requests count too, so after two failures the next ticket is review-3.
  ++requests;
  if (!requestError.empty()) {
    engine::Log("Review request failed: " + requestError);
    if (done) done(std::nullopt);
    return;
  }
  if (done) done("review-" + std::to_string(requests));
}

void ReviewDialogService::LaunchReviewFlow(const std::string& ticket, std::function<void()> done) {
  // The ticket and callback are captured by value because the dialog closes after this call has
  // returned.
  const bool shown = ReviewPrompt::Show([this, ticket, done](int stars) {
    lastStars = stars;
    engine::Log(stars > 0 ? "Review " + ticket + ": " + std::to_string(stars) + " stars"
                          : "Review " + ticket + ": not now");
    if (done) done();
  });
  if (!shown) {
    engine::Log("Review " + ticket + ": no game running to show the prompt in");
    if (done) done();
    return;
  }
  ++promptsShown;
}

void ReviewDialogService::SetErrorFromEnvironment() {
  if (const char* error = std::getenv(kErrorVariable)) requestError = std::string(error).substr(0, 120);
}

}  // namespace tempest::game
