/*
 * Runs the review flow as a routine spread over frames: request a ticket, wait, launch the prompt
 * with it, wait again. The service answers through callbacks that set shared flags, which the
 * routine checks once a frame. The service pointer is fetched in Start, or by the routine itself
 * if that runs first.
 */
#include "game/services/in_app_review_helper.h"

#include <memory>

#include "engine/core/log.h"
#include "game/services/game_services.h"

namespace tempest::game {

void InAppReviewHelper::VisitFields(engine::FieldVisitor& v) {
  Singleton::VisitFields(v);
  v.Operation<&InAppReviewHelper::ShowInAppReview>("ShowInAppReview", this);
}

void InAppReviewHelper::Awake() {
  Singleton::Awake();
  if (IsSingleton()) SetDontDestroyOnLoad();
}

void InAppReviewHelper::Start() { _reviewManager = &GameServices::Review(); }

void InAppReviewHelper::ShowInAppReview() {
  engine::Log("try show inapp review");
  StartRoutine(IEShowInAppReview());
}

engine::Routine InAppReviewHelper::IEShowInAppReview() {
  // Asked before its first frame (the menu's wake): the client is made now.
  if (!_reviewManager) _reviewManager = &GameServices::Review();
  // Shared with the service's answers, which may come after this helper is gone.
  struct Step {
    bool done = false;
    std::optional<std::string> ticket;
  };
  // A service may answer inside the call itself; done is then already true and the loop below does
  // not wait a frame.
  auto request = std::make_shared<Step>();
  _reviewManager->RequestReviewFlow([request](std::optional<std::string> ticket) {
    request->ticket = std::move(ticket);
    request->done = true;
  });
  while (!request->done) co_await engine::NextFrame{};
  if (!request->ticket) co_return;
  // Kept in the member so that playReviewInfo() shows the ticket until the launch has ended.
  _playReviewInfo = request->ticket;
  engine::Log("Result: " + *_playReviewInfo);
  auto launch = std::make_shared<bool>(false);
  _reviewManager->LaunchReviewFlow(*_playReviewInfo, [launch] { *launch = true; });
  while (!*launch) co_await engine::NextFrame{};
  _playReviewInfo.reset();
}

}  // namespace tempest::game
