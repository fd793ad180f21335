#include "game/economy/reward_calendar.h"

#include <string>

#include <gtest/gtest.h>

namespace tempest::game {
namespace {

// The cells as letters: C claimed, N waiting, F marked next; a star after the one to press.
std::string Draw(const RewardCalendar::Layout& cells) {
  std::string out;
  for (const RewardCalendar::Cell& c : cells) {
    out += c.mark == RewardCalendar::Mark::Clear ? 'C' : c.mark == RewardCalendar::Mark::Focus ? 'F' : 'N';
    if (c.claimable) out += '*';
  }
  return out;
}

TEST(RewardCalendar, CellsBeforeAndAfterTodaysClaim) {
  struct Case {
    int day;
    bool claimedToday;
    const char* cells;
  };
  const Case cases[] = {
      {1, false, "N*FNNNNN"}, {4, false, "CCCN*FNN"}, {7, false, "FCCCCCN*"},
      {2, true, "CFNNNNN"},   {5, true, "CCCCFNN"},   {1, true, "FCCCCCC"},  // the seventh claimed today
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(RewardCalendar::LayoutFor(c.day, c.claimedToday)), c.cells) << c.day;
}

TEST(RewardCalendar, DaysWrapAfterTheSeventh) {
  EXPECT_EQ(RewardCalendar::NextDay(1), 2);
  EXPECT_EQ(RewardCalendar::NextDay(7), 1);
  EXPECT_EQ(RewardCalendar::PreviousDay(1), 7);
  for (int day : {0, 8, -1}) EXPECT_FALSE(RewardCalendar::IsDay(day)) << day;
}

TEST(RewardCalendar, AClaimIsDueOnALaterDateOnly) {
  const CalendarDate lastClaim{2026, 300};
  EXPECT_TRUE(RewardCalendar::IsClaimDue(nullptr, {2026, 1}));
  EXPECT_FALSE(RewardCalendar::IsClaimDue(&lastClaim, {2026, 300}));  // claimed today
  EXPECT_TRUE(RewardCalendar::IsClaimDue(&lastClaim, {2026, 301}));
  EXPECT_TRUE(RewardCalendar::IsClaimDue(&lastClaim, {2027, 1}));     // a new year, an earlier day number
  EXPECT_FALSE(RewardCalendar::IsClaimDue(&lastClaim, {2026, 120}));  // the clock set back
}

}  // namespace
}  // namespace tempest::game
