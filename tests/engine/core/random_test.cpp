#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/tick_clock.h"

namespace tempest::engine {
namespace {

TEST(Random, SeedRepeatsAndRangesStayInside) {
  Random a(7), b(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(a.Value(), b.Value());
    const int r = a.Range(1, 3);
    b.Range(1, 3);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 3);
    sawLow |= r == 1;
    sawHigh |= r == 3;
  }
  EXPECT_TRUE(sawLow && sawHigh);  // both ends are included
}

TEST(Random, ScriptedDrawsComeFirst) {
  Random r(1);
  r.Script({0.25f, 0.99f, 0.0f});
  EXPECT_EQ(r.Value(), 0.25f);
  EXPECT_EQ(r.Range(0, 9), 9);
  EXPECT_EQ(r.Range(0, 9), 0);
}

TEST(TickClock, RunsWholeTicksAndDropsLongStalls) {
  TickClock clock;
  EXPECT_EQ(clock.Advance(1.0 / 120.0), 0);
  EXPECT_EQ(clock.Advance(1.0 / 120.0 + 1e-9), 1);
  EXPECT_EQ(clock.Advance(3.0 / 60.0 + 1e-9), 3);
  EXPECT_EQ(clock.Advance(2.0), TickClock::kMaxTicksPerDraw);
  EXPECT_EQ(clock.Advance(0.0), 0);  // the stall is not replayed
}

// A cap of 30 frames a second draws every other tick's time, two ticks at once: the game keeps
// its speed. A cap under 15 would need more than four ticks a draw, so it is held at 15.
TEST(TickClock, AFrameRateCapHandsOutTicksInBatches) {
  struct Case {
    int fps;
    int ticksPerBatch;
  };
  for (const Case c : {Case{30, 2}, Case{20, 3}, Case{5, 4}, Case{60, 1}, Case{0, 1}, Case{144, 1}}) {
    TickClock clock;
    clock.SetTargetFrameRate(c.fps);
    int batches = 0, ticks = 0;
    for (int ms = 0; ms < 1200; ++ms) {  // 1.2 s in steps of a millisecond
      const int due = clock.Advance(0.001);
      if (due == 0) continue;
      EXPECT_LE(due, c.ticksPerBatch) << c.fps << " fps";
      ++batches;
      ticks += due;
    }
    EXPECT_NEAR(ticks, 72, 1) << c.fps << " fps: the game runs at its speed";
    EXPECT_NEAR(batches, 72 / c.ticksPerBatch, 72 / c.ticksPerBatch / 8 + 1) << c.fps << " fps";
  }
}

}  // namespace
}  // namespace tempest::engine
