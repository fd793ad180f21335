// The input column: a new entry for each change, hold lengths, and the labels.
#include <gtest/gtest.h>

#include <string>

#include "game/training/input_log.h"

namespace tempest::game {
namespace {

TEST(InputLog, EachChangeStartsAnEntryAndHoldsCount) {
  InputLog log;
  EXPECT_EQ(log.At(0), nullptr);
  for (int i = 0; i < 5; ++i) log.Push(1, 0);
  for (int i = 0; i < 3; ++i) log.Push(1, kLabAttack);
  log.Push(-7, 0);  // clamped to left
  ASSERT_NE(log.At(2), nullptr);
  EXPECT_EQ(log.At(2)->ticks, 5);
  EXPECT_EQ(log.At(1)->ticks, 3);
  EXPECT_EQ(log.At(0)->direction, -1);
  EXPECT_EQ(log.changes(), 3);
  for (int i = 0; i < 40; ++i) log.Push(i % 3 - 1, 0);  // many changes: only the last kEntries stay
  EXPECT_EQ(log.At(InputLog::kEntries), nullptr);
  EXPECT_NE(log.At(InputLog::kEntries - 1), nullptr);
}

TEST(InputLog, LabelsNameDirectionButtonsAndCapTheHold) {
  char out[48];
  InputLog::Describe({1, kLabAttack | kLabDefend, 12}, out, sizeof out);
  EXPECT_EQ(std::string(out), " 12 \xE2\x86\x92 ATK DEF");
  InputLog::Describe({0, 0, InputLog::kMaxHold + 1}, out, sizeof out);
  EXPECT_EQ(std::string(out), "99+ \xC2\xB7");
  char tiny[6];
  InputLog::Describe({-1, 0x1FF, 3}, tiny, sizeof tiny);  // cut to fit, still terminated
  EXPECT_LT(std::string(tiny).size(), sizeof tiny);
}

}  // namespace
}  // namespace tempest::game
