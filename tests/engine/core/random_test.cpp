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

}  // namespace
}  // namespace tempest::engine
