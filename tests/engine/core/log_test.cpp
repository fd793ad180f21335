/*
 * Overfills the log ring and checks that the oldest lines drop out while the rest stay in order.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

using tempest::engine::Log;
using tempest::engine::LogRing;

TEST(Log, RingKeepsTheNewestLinesInOrder) {
  LogRing::Clear();
  LogRing::SetEcho(false);
  for (std::size_t i = 0; i < LogRing::kCapacity + 3; ++i) Log("line " + std::to_string(i));
  auto lines = LogRing::Lines();
  ASSERT_EQ(lines.size(), LogRing::kCapacity);
  EXPECT_EQ(lines.front(), "line 3");
  EXPECT_EQ(lines.back(), "line " + std::to_string(LogRing::kCapacity + 2));
  EXPECT_TRUE(LogRing::Contains("line 7"));
  LogRing::SetEcho(true);
}
