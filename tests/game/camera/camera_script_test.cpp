#include <gtest/gtest.h>

#include "tests/game/camera/camera_fixture.h"

namespace tempest::game::testing {
namespace {

using Framing = CameraTest;

// The size that shows fighters d apart with 0.7 × aspect of room beside each, at 16:9.
float WideSize(float d) { return d * 9.0f / 32.0f + 0.7f; }

TEST_F(Framing, WaitsForBothFightersThenCentresOnTheirMidpoint) {
  follow->SetPlayerTransform(&player->transform());
  MoveTo(enemy, 4.0f);
  Frames(30);
  EXPECT_FALSE(follow->readyToFollow);
  EXPECT_EQ(At(), kStart);
  follow->SetPlayersTransform(&player->transform(), &enemy->transform());
  EXPECT_FALSE(follow->readyToFollow);  // setting both at once leaves the switch alone
  follow->SetEnemyTransform(&enemy->transform());
  EXPECT_TRUE(follow->readyToFollow);

  EXPECT_NEAR(follow->minDistanceBetween, 2.0f * 5.0f * 16.0f / 9.0f, 1e-4f);
  Frames(1);
  EXPECT_TRUE(follow->isMoving);
  EXPECT_NEAR(At().x, 8.0f / 60.0f, 1e-4f);  // moveSpeed × frame time
  Seconds(0.5f);
  // Toward the midpoint of -2 and 4, resting once within a tenth of it.
  EXPECT_NEAR(At().x, 1.0f, 0.1f);
  EXPECT_EQ(glm::vec2(At().y, At().z), glm::vec2(kStart.y, kStart.z));
  EXPECT_FALSE(follow->isMoving);
  EXPECT_FLOAT_EQ(Size(), 5.0f);  // closer than the starting view is wide
}

TEST_F(Framing, TheMidpointIsHeldWithinTheCameraLimits) {
  struct Case {
    float p, e, x;
  };
  Follow();
  for (const Case& c : {Case{10.0f, 14.0f, 3.0f}, Case{-14.0f, -10.0f, -3.0f}, Case{-1.0f, 2.0f, 0.5f}}) {
    SCOPED_TRACE(c.x);
    MoveTo(player, c.p);
    MoveTo(enemy, c.e);
    Seconds(1.5f);
    EXPECT_NEAR(At().x, c.x, 0.1f);
    EXPECT_FALSE(follow->isMoving);
  }
}

TEST_F(Framing, RestsWithinATenthAndSnapsHomeWhenItOvershoots) {
  MoveTo(player, 0.0f);
  MoveTo(enemy, 2.0f);  // wanted x 1
  Follow();
  Seconds(0.5f);
  ASSERT_NEAR(At().x, 1.0f, 0.1f);

  // Within 0.1 of the wanted x: no slide, even off the starting height (a shake's leftover).
  camera->transform().SetPosition({0.95f, 1.3f, kStart.z});
  Frames(3);
  EXPECT_EQ(At(), glm::vec3(0.95f, 1.3f, kStart.z));
  EXPECT_FALSE(follow->isMoving);

  // Further off, the step passes the wanted x and lands on the wanted point, y and z included.
  camera->transform().SetPosition({0.88f, 1.3f, -4.0f});
  Frames(1);
  EXPECT_EQ(At(), glm::vec3(1.0f, kStart.y, kStart.z));
}

TEST_F(Framing, WidensAsTheFightersPartAndClosesInAsTheyMeet) {
  Follow();
  MoveTo(player, -10.0f);
  MoveTo(enemy, 10.0f);
  Frames(10);
  EXPECT_TRUE(follow->zoomingOut());
  EXPECT_NEAR(Size(), 5.0f + 2.0f * 10.0f / 60.0f, 1e-4f);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Size(), WideSize(20.0f));
  EXPECT_FALSE(follow->zoomingOut());
  EXPECT_NEAR(camera->viewRect().width, 20.0f + 2.0f * 0.7f * 16.0f / 9.0f, 1e-3f);

  // A step of the wanted size under offsetToStartZoom starts no zoom.
  MoveTo(enemy, 10.4f);
  Seconds(0.5f);
  EXPECT_NEAR(follow->targetSize(), WideSize(20.4f), 1e-4f);
  EXPECT_FLOAT_EQ(Size(), WideSize(20.0f));
  EXPECT_NEAR(follow->GetPercentScale(), WideSize(20.0f) / 5.0f, 1e-5f);

  MoveTo(player, -3.0f);
  MoveTo(enemy, 3.0f);
  Frames(1);
  EXPECT_TRUE(follow->zoomingIn());
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Size(), 5.0f);
  EXPECT_FALSE(follow->zoomingIn());
}

TEST_F(Framing, APointHeldInViewIsFramedLikeAFighterForTheFramesItIsAskedFor) {
  Follow();
  MoveTo(player, -3.0f);
  MoveTo(enemy, 3.0f);
  for (int i = 0; i < 90; ++i) {
    follow->HoldInView({17.0f, 1.0f});  // a beam's clash point far past the enemy
    Frames(1);
  }
  EXPECT_FLOAT_EQ(follow->targetSize(), WideSize(20.0f));
  Frames(1);  // no longer asked for: the fighters alone
  EXPECT_FLOAT_EQ(follow->targetSize(), 5.0f);
}

TEST_F(Framing, StandsStillWhileGameTimeIsFrozen) {
  Follow();
  world.time().timeScale = 0.0f;
  MoveTo(player, -12.0f);
  MoveTo(enemy, 20.0f);
  Seconds(1.0f);
  EXPECT_EQ(At(), kStart);
  EXPECT_FLOAT_EQ(Size(), 5.0f);
  world.time().timeScale = 1.0f;
  Frames(1);
  EXPECT_GT(At().x, 0.0f);
  EXPECT_GT(Size(), 5.0f);
}

TEST_F(Framing, ALostFighterHoldsTheCameraWithALogLine) {
  Follow();
  world.Destroy(enemy);
  Frames(2);
  MoveTo(player, 6.0f);
  Frames(10);
  EXPECT_EQ(At(), kStart);
  EXPECT_TRUE(engine::LogRing::Contains("a fighter to follow is missing"));
}

}  // namespace
}  // namespace tempest::game::testing
