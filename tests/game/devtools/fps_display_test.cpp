// The frame-rate cap: the first FPSDisplay survives scene loads; a copy in a later scene is
// removed, yet applies its own cap as it wakes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/devtools/fps_display.h"

namespace tempest::game {
namespace {

TEST(FPSDisplay, TheFirstSurvivesAndEveryCopyAppliesItsOwnCap) {
  engine::World world;
  auto place = [&world](const char* scene, bool limit, int fps) {
    world.scenes().RegisterScene(scene, [limit, fps](engine::World& w, engine::Scene&) {
      auto* display = w.CreateObject("FPS")->AddComponent<FPSDisplay>();
      display->isLimitFps = limit;
      display->targetFps = fps;
    });
  };
  place("First", true, 30);
  place("Second", true, 20);
  place("Third", false, 15);

  world.scenes().LoadScene("First");
  FPSDisplay* first = FPSDisplay::Instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(world.time().targetFrameRate, 30);

  world.scenes().LoadScene("Second");
  world.Step(1.0f / 60.0f);  // the copy's object goes at the end of the frame
  EXPECT_EQ(FPSDisplay::Instance.get(), first);
  EXPECT_EQ(world.time().targetFrameRate, 20);
  std::vector<FPSDisplay*> displays;
  world.FindObjectsOfType(displays);
  EXPECT_EQ(displays.size(), 1u);

  world.scenes().LoadScene("Third");
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(world.time().targetFrameRate, 20);  // a copy without a cap changes nothing
  EXPECT_EQ(FPSDisplay::Instance.get(), first);
}

}  // namespace
}  // namespace tempest::game
