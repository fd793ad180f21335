#include <gtest/gtest.h>

#include "tests/game/camera/camera_fixture.h"

namespace tempest::game::testing {
namespace {

using CloseUp = CameraTest;

constexpr glm::vec3 kOffset{0.0f, 2.0f, 0.0f};

glm::vec2 XY(glm::vec3 p) { return {p.x, p.y}; }

TEST_F(CloseUp, GlidesInOnRealTimeWhileGameTimeIsFrozen) {
  Follow();
  MoveTo(enemy, 4.0f);  // the camera would follow if it were on
  world.time().timeScale = 0.0f;
  focus->ChangeToFocus(&player->transform(), kOffset);
  EXPECT_FALSE(follow->enabled());
  const glm::vec3 target = player->transform().position() + kOffset;
  Seconds(0.25f);  // half of lerpTime
  EXPECT_NEAR(At().x, (kStart.x + target.x) / 2.0f, 1e-3f);
  EXPECT_NEAR(At().y, (kStart.y + target.y) / 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(At().z, kStart.z);
  EXPECT_NEAR(Size(), (5.0f + CameraFocus::FOCUS_SIZE) / 2.0f, 1e-3f);
  EXPECT_TRUE(focus->isFocusing);
  Seconds(0.3f);
  EXPECT_FALSE(focus->isFocusing);
  EXPECT_EQ(XY(At()), XY(target));
  EXPECT_FLOAT_EQ(Size(), CameraFocus::FOCUS_SIZE);
  Seconds(1.0f);  // held at the close-up
  EXPECT_EQ(XY(At()), XY(target));
}

TEST_F(CloseUp, PausingTheMatchFreezesTheGlideAndResumingGoesOn) {
  Follow();
  world.time().timeScale = 0.0f;
  focus->ChangeToFocus(&enemy->transform());
  Seconds(0.25f);
  const glm::vec3 halfway = At();
  const float halfSize = Size();
  arena->Pause();
  ASSERT_EQ(arena->state(), GameState::Paused);
  Seconds(2.0f);
  EXPECT_EQ(At(), halfway);
  EXPECT_FLOAT_EQ(Size(), halfSize);
  EXPECT_TRUE(focus->isFocusing);
  arena->Resume();
  world.time().timeScale = 0.0f;  // the skill's freeze still holds
  Seconds(0.15f);
  EXPECT_TRUE(focus->isFocusing);  // 0.4 of 0.5 s so far
  Seconds(0.15f);
  EXPECT_FALSE(focus->isFocusing);
  EXPECT_EQ(XY(At()), XY(enemy->transform().position() + focus->defaultFocusPosOffset));
}

TEST_F(CloseUp, GlidesBackWithTheFollowCameraOnAndShowsTheSpeedLinesMeanwhile) {
  engine::GameObject* lines = world.CreateObject("SpeedLine");
  lines->SetActive(false);
  focus->speedLine = lines;
  Follow();
  SkillFocusIn(player, kOffset);
  EXPECT_TRUE(lines->activeSelf());
  Seconds(1.0f);
  SkillFocusOut();
  EXPECT_TRUE(follow->enabled());
  EXPECT_EQ(XY(focus->focusPosition), XY(kStart));
  EXPECT_FALSE(lines->activeSelf());  // nothing on it answers HideSpeedLine: switched off
  Seconds(0.25f);
  EXPECT_NEAR(Size(), (CameraFocus::FOCUS_SIZE + 5.0f) / 2.0f, 0.05f);
  Seconds(0.5f);
  EXPECT_FALSE(focus->isFocusing);
  EXPECT_FLOAT_EQ(Size(), 5.0f);
  EXPECT_NEAR(At().x, kStart.x, 1e-4f);

  // A second return with no close-up before it changes nothing.
  focus->ChangeToNormal();
  EXPECT_FALSE(focus->isFocusing);
  EXPECT_TRUE(engine::LogRing::Contains("no close-up to return from"));
}

TEST_F(CloseUp, TheShakeWaitsForEachGlideThenCircleTheCloseUpAndComesHome) {
  Follow();
  SkillFocusIn(player, kOffset);
  const glm::vec3 closeUp = player->transform().position() + kOffset;
  // Gliding in: the camera is on the glide's straight path, not shaken off it.
  for (int frame = 1; frame <= 25; ++frame) {
    Frames(1);
    const float f = frame / 30.0f;
    EXPECT_NEAR(At().x, kStart.x + (closeUp.x - kStart.x) * f, 1e-3f) << frame;
    EXPECT_NEAR(At().y, kStart.y + (closeUp.y - kStart.y) * f, 1e-3f) << frame;
  }
  Seconds(0.2f);
  ASSERT_FALSE(focus->isFocusing);
  // Held in the close-up: shaking around it, within shakeAmount, though game time is frozen.
  glm::vec3 last = At();
  int moved = 0;
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    EXPECT_LE(glm::length(XY(At()) - XY(closeUp)), shaker->shakeAmount + 1e-4f);
    moved += At() != last;
    last = At();
  }
  EXPECT_GE(moved, 19);

  const glm::vec3 from = At();  // the glide back starts where the shake left the camera
  SkillFocusOut();
  Seconds(0.25f);  // gliding back: still no shake
  EXPECT_NEAR(At().y, (from.y + kStart.y) / 2.0f, 1e-3f);
  Seconds(0.3f);
  EXPECT_FALSE(focus->isFocusing);
  EXPECT_FALSE(shaker->enabled());  // put once at home, then off
  EXPECT_EQ(XY(At()), XY(kStart));
}

TEST_F(CloseUp, AHitShakeAskedForDuringAGlideStartsWhereTheGlideEnds) {
  Follow();
  focus->ChangeToFocus(&player->transform(), kOffset);  // game time running: a blow lands meanwhile
  Seconds(0.1f);
  shaker->Shake();
  const glm::vec3 closeUp = player->transform().position() + kOffset;
  Seconds(0.4f);
  ASSERT_FALSE(focus->isFocusing);
  Frames(1);
  EXPECT_TRUE(shaker->enabled());
  EXPECT_EQ(XY(shaker->restPosition()), XY(closeUp));
  Seconds(0.6f);
  EXPECT_FALSE(shaker->enabled());
  EXPECT_EQ(XY(At()), XY(closeUp));
}

TEST_F(CloseUp, AHitShakeLastsHalfASecondOfGameTime) {
  struct Case {
    float timeScale;
    int framesShaking;  // real frames of 1/60 s
  };
  Frames(1);
  for (const Case& c : {Case{1.0f, 30}, Case{0.5f, 60}, Case{0.25f, 120}}) {
    SCOPED_TRACE(c.timeScale);
    world.time().timeScale = c.timeScale;
    shaker->Shake();
    int frames = 0;
    while (shaker->enabled() && frames < 1000) {
      Frames(1);
      ++frames;
    }
    // The frame that finds the countdown spent puts the camera home and switches off.
    EXPECT_NEAR(frames, c.framesShaking + 1, 1);
    EXPECT_EQ(At(), kStart);
  }
  // Paused: a shake holds still instead of trembling under the pause panel.
  world.time().timeScale = 1.0f;
  shaker->Shake();
  Frames(3);
  world.time().timeScale = 0.0f;
  const glm::vec3 held = At();
  Frames(10);
  EXPECT_EQ(At(), held);
  EXPECT_TRUE(shaker->enabled());
}

}  // namespace
}  // namespace tempest::game::testing
