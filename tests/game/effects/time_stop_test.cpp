// The hit-stop.
#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "game/effects/time_stop.h"

namespace tempest::game {
namespace {

class HitStop : public ::testing::Test {
 protected:
  HitStop() {
    auto o = std::make_unique<engine::GameObject>("Fighter");
    stop = o->AddComponent<TimeStop>();
    world.Adopt(std::move(o));
    Frames(1);
  }
  void Frames(int n) { engine::HeadlessRunner(world).Run(n); }
  float scale() const { return world.time().timeScale; }

  engine::World world;
  TimeStop* stop = nullptr;
};

TEST_F(HitStop, HoldsForTheDelayInRealTimeThenRampsBackToOne) {
  stop->StopTime(0.05f, 10, 0.1f);
  EXPECT_FLOAT_EQ(scale(), 0.05f);
  EXPECT_FLOAT_EQ(stop->speed, 10.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(scale(), 0.05f);  // game time crawls, the hold counts real time
  EXPECT_TRUE(stop->holding());
  int frames = 0;
  while (scale() < 1.0f && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 6);   // ~0.1 s of hold left, then ~0.1 s of ramp at 10 per second
  EXPECT_LE(frames, 14);
  EXPECT_FALSE(stop->holding());
  Frames(2);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(stop->restoring());
}

TEST_F(HitStop, ASecondHitRestartsTheHold) {
  stop->StopTime(0.05f, 10, 0.1f);
  Frames(5);
  stop->StopTime(0.1f, 20, 0.1f);  // the hold starts over from this hit
  Frames(5);
  EXPECT_FLOAT_EQ(scale(), 0.1f);
  EXPECT_TRUE(stop->holding());
  Frames(3);
  EXPECT_TRUE(stop->restoring());
}

TEST_F(HitStop, NoDelayRampsFromTheNextFrameAndAHitDuringTheRampDropsItAgain) {
  stop->StopTime(0.5f, 10, 0.0f);
  EXPECT_TRUE(stop->restoring());
  Frames(1);
  EXPECT_NEAR(scale(), 0.5f + 10.0f / 60.0f, 1e-4f);
  stop->StopTime(0.2f, 10, 0.0f);
  Frames(1);
  EXPECT_NEAR(scale(), 0.2f + 10.0f / 60.0f, 1e-4f);  // the ramp carries on from the new low
}

TEST_F(HitStop, EndsAtOneEvenWhenTimeWasFrozenOrSlowedBefore) {
  for (float before : {0.0f, 0.2f}) {
    world.time().timeScale = before;
    stop->StopTime(0.05f, 10, 0.1f);
    Frames(60);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << before;
  }
}

}  // namespace
}  // namespace tempest::game
