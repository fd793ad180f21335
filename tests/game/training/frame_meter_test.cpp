// The frame meter's rows and the frame advantage of each exchange.
#include <gtest/gtest.h>

#include "game/training/frame_meter.h"

namespace tempest::game {
namespace {

using K = TickKind;

void Push(FrameMeter& m, int ticks, K player, K dummy) {
  for (int i = 0; i < ticks; ++i) m.Push(player, dummy);
}

// Advantage is the dummy's first free tick minus the player's. On hit the stun covers ticks 2 to
// 13, so 14 - 10 = 4; on block it covers 2 to 6, so 7 - 10 = -3. In a whiff the dummy is never
// busy and the player's 10 ticks count in full.
TEST(FrameMeter, AdvantageIsTheTicksBetweenBothSidesGettingFree) {
  struct Case {
    const char* name;
    int playerBusy, dummyBusy;  // the dummy's stun starts 2 ticks into the player's move
    K stun;
    int advantage;
    FrameMeter::Outcome outcome;
  } cases[] = {
      {"plus on hit", 10, 12, K::HitStun, 4, FrameMeter::Outcome::Hit},
      {"minus on block", 10, 5, K::BlockStun, -3, FrameMeter::Outcome::Block},
      {"whiff", 10, 0, K::Idle, -10, FrameMeter::Outcome::Whiff},
  };
  for (const Case& c : cases) {
    FrameMeter m;
    Push(m, 3, K::Idle, K::Idle);
    // Twenty ticks outlast the longest case, busy up to tick 13, so both sides are free again and
    // the exchange has closed.
    for (int t = 0; t < 20; ++t)
      m.Push(t < c.playerBusy ? K::Recovery : K::Idle, t >= 2 && t < 2 + c.dummyBusy ? c.stun : K::Idle);
    ASSERT_TRUE(m.lastExchange()) << c.name;
    EXPECT_EQ(m.lastExchange()->advantage, c.advantage) << c.name;
    EXPECT_EQ(m.lastExchange()->outcome, c.outcome) << c.name;
  }
}

TEST(FrameMeter, RowsKeepTheLastTicksNewestFirst) {
  FrameMeter m;
  EXPECT_EQ(m.At(FrameMeter::kPlayer, 0), K::Idle);
  // Fills the row exactly; the push after it drops the oldest tick, and age kLength then reads
  // Idle, not StartUp.
  Push(m, FrameMeter::kLength, K::StartUp, K::Idle);
  m.Push(K::Active, K::HitStun);
  EXPECT_EQ(m.At(FrameMeter::kPlayer, 0), K::Active);
  EXPECT_EQ(m.At(FrameMeter::kDummy, 0), K::HitStun);
  EXPECT_EQ(m.At(FrameMeter::kPlayer, FrameMeter::kLength - 1), K::StartUp);
  EXPECT_EQ(m.At(FrameMeter::kPlayer, FrameMeter::kLength), K::Idle);  // beyond the row
  EXPECT_FALSE(m.lastExchange());  // still open
  m.Clear();
  EXPECT_EQ(m.ticks(), 0);
  EXPECT_EQ(m.At(FrameMeter::kPlayer, 0), K::Idle);
}

}  // namespace
}  // namespace tempest::game
