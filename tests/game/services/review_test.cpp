// The review launcher and the desktop's review dialog: a flow asks for a ticket, shows the
// in-game prompt with it and clears it when the player answers; a failed request shows nothing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/game_services.h"
#include "game/services/in_app_review_helper.h"
#include "game/services/review_dialog_service.h"
#include "game/services/review_prompt.h"

namespace tempest::game {
namespace {

/// A world with the review dialog installed and a launcher made in it.
class Review : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
    GameServices::InstallReview(&dialog);
    // Asked on the frame it is made, before its first frame (as the menu's wake does).
    helper = world.CreateObject("Review")->AddComponent<InAppReviewHelper>();
  }
  void TearDown() override {
    GameServices::InstallReview(nullptr);
    engine::LogRing::SetEcho(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
  void Tap(const char* button) { world.Find(button)->GetComponent<engine::Button>()->onClick.Invoke(); }

  engine::World world;
  ReviewDialogService dialog;
  InAppReviewHelper* helper = nullptr;
};

TEST_F(Review, AFlowShowsTheDialogWithItsTicketUntilThePlayerAnswers) {
  helper->ShowInAppReview();
  Frames(2);
  EXPECT_TRUE(engine::LogRing::Contains("try show inapp review"));
  EXPECT_TRUE(engine::LogRing::Contains("Result: review-1"));
  ASSERT_NE(world.FindObjectOfType<ReviewPrompt>(), nullptr);
  EXPECT_EQ(helper->playReviewInfo(), "review-1") << "held while the prompt is up";
  Tap("Star4");
  Frames(2);
  EXPECT_EQ(world.FindObjectOfType<ReviewPrompt>(), nullptr);
  EXPECT_EQ(helper->playReviewInfo(), std::nullopt);
  EXPECT_EQ(dialog.lastStars, 4);
  EXPECT_TRUE(engine::LogRing::Contains("Review review-1: 4 stars"));

  helper->ShowInAppReview();
  Frames(2);
  Tap("NotNowButton");
  Frames(2);
  EXPECT_EQ(dialog.lastStars, 0);
  EXPECT_EQ(dialog.requests, 2);
  EXPECT_EQ(dialog.promptsShown, 2);
}

TEST_F(Review, AFailedRequestEndsTheFlowWithoutAPrompt) {
  dialog.requestError = "the store cannot be reached";
  helper->ShowInAppReview();
  Frames(3);
  EXPECT_EQ(world.FindObjectOfType<ReviewPrompt>(), nullptr);
  EXPECT_FALSE(engine::LogRing::Contains("Result: "));
  EXPECT_EQ(dialog.requests, 1);
  EXPECT_EQ(dialog.promptsShown, 0);
}

TEST_F(Review, ASecondLauncherRemovesItsOwnObjectAndTheFirstSurvivesLoads) {
  world.CreateObject("Copy")->AddComponent<InAppReviewHelper>();
  Frames(1);
  EXPECT_EQ(world.Find("Copy"), nullptr);
  EXPECT_EQ(InAppReviewHelper::instance(), helper);
  EXPECT_EQ(helper->gameObject().scene(), &world.scenes().persistent());
}

}  // namespace
}  // namespace tempest::game
