#pragma once
// InAppReviewHelper: asks the store for its review prompt (the main menu decides when), kept for
// the whole run.
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "game/services/review_service.h"
#include "game/support/singleton.h"

namespace tempest::game {

/// The singleton's object survives scene loads. A flow requests a ticket, then launches the
/// store's prompt with it; a failed request ends the flow without a word, as the store's own
/// quota would.
class InAppReviewHelper : public engine::ComponentOf<InAppReviewHelper, Singleton<InAppReviewHelper>> {
 public:
  static constexpr const char* kTypeName = "InAppReviewHelper";

  void VisitFields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  /// Logs "try show inapp review" and starts IEShowInAppReview.
  void ShowInAppReview();
  /// The ticket of the flow being launched; empty outside a launch.
  const std::optional<std::string>& playReviewInfo() const { return _playReviewInfo; }

 private:
  engine::Routine IEShowInAppReview();

  ReviewService* _reviewManager = nullptr;
  std::optional<std::string> _playReviewInfo;
};

}  // namespace tempest::game
