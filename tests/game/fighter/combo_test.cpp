// The chain of blows: steps in order, the last one closes the chain, a closed window starts over.
#include <gtest/gtest.h>

#include "game/fighter/combo.h"

namespace tempest::game {
namespace {

TEST(Combo, StepsThroughTheChainAndStartsOverAfterTheLastOrAClosedWindow) {
  Combo combo;
  EXPECT_FALSE(combo.Next(3, 1.0f).last);
  EXPECT_EQ(combo.step(), 1);
  combo.Tick(0.5f);  // inside the window: the chain goes on
  const Combo::Blow second = combo.Next(3, 1.0f);
  EXPECT_EQ(second.step, 1);
  const Combo::Blow third = combo.Next(3, 1.0f);
  EXPECT_TRUE(third.last);
  EXPECT_EQ(combo.step(), 0);
  combo.Next(3, 1.0f);
  combo.Tick(1.0f);  // the window closes
  EXPECT_EQ(combo.step(), 0);
  EXPECT_LE(combo.timeLeft(), 0.0f);
  EXPECT_TRUE(combo.Next(1, 1.0f).last);  // a one-blow chain: every blow finishes it
}

}  // namespace
}  // namespace tempest::game
