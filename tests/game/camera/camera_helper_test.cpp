/*
 * Runs the CameraHelper routines on the fixture's camera and samples position and size partway, at
 * the hold and after the return, then bounds a shake. Follow() is not called, so CameraScript has
 * no fighters and leaves the camera alone.
 */
#include <gtest/gtest.h>

#include "game/camera/camera_helper.h"
#include "tests/game/camera/camera_fixture.h"

namespace tempest::game::testing {
namespace {

using CameraTools = CameraTest;

TEST_F(CameraTools, TheTestCloseUpGoesOutStaysAndComesBackOnGameTime) {
  auto* helper = camera->gameObject().AddComponent<CameraHelper>();
  helper->focusSize = 3.0f;
  helper->focusTime = 0.5f;
  helper->stayTime = 0.5f;
  helper->returnTime = 0.5f;
  engine::GameObject* target = Fighter("Target", 4.0f);
  target->transform().SetPosition({4.0f, 3.0f, 7.0f});
  helper->SetTarget(target);
  Frames(1);
  helper->StartRoutine(helper->Focus());
  Seconds(0.25f);
  // Half of focusTime has passed: x is halfway from 0 to 4, and size halfway from 5 to 3.
  EXPECT_NEAR(At().x, 2.0f, 0.02f);
  EXPECT_NEAR(Size(), 4.0f, 0.02f);
  EXPECT_FLOAT_EQ(At().z, kStart.z);  // the depth stays the camera's own
  world.time().timeScale = 0.0f;
  Seconds(1.0f);
  EXPECT_NEAR(At().x, 2.0f, 0.02f);  // game time: frozen with the game
  world.time().timeScale = 1.0f;
  // 0.75 s of game time so far, inside the stay that lasts from 0.5 to 1.0 s.
  Seconds(0.5f);
  EXPECT_EQ(glm::vec2(At()), glm::vec2(4.0f, 3.0f));
  EXPECT_FLOAT_EQ(Size(), 3.0f);
  Seconds(1.1f);
  EXPECT_EQ(At(), kStart);
  EXPECT_FLOAT_EQ(Size(), 5.0f);

  helper->StartRoutine(helper->Shake(0.3f, 0.2f));
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_LE(std::fabs(At().x - kStart.x), 0.2f + 1e-5f);
    EXPECT_LE(std::fabs(At().y - kStart.y), 0.2f + 1e-5f);
    EXPECT_FLOAT_EQ(At().z, kStart.z);
    Frames(1);
  }
  Seconds(0.3f);
  EXPECT_EQ(At(), kStart);
}

}  // namespace
}  // namespace tempest::game::testing
