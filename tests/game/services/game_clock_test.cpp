// The game's clock: a fixed moment from text (only valid dates), local time otherwise, and
// the day numbers the daily reward compares.
#include "game/services/game_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace tempest::game {
namespace {

// Checks the date parser, the day arithmetic and the fixed clock. The first two tests work on
// values alone, while the last changes the process's environment and the clock's shared moment, so
// it clears both before it ends.
TEST(GameClock, ReadsOnlyValidDatesAndTimes) {
  struct Case {
    const char* text;
    std::optional<LocalDateTime> parsed;
  };
  // The refused texts cover a 29 February in a common year, month 13, a one-digit month, hour 24,
  // second 60, a space in place of the T, a trailing Z, year 0, an empty text and a sign in place
  // of a digit. Seconds, or the whole time, may be left out and then read as 0.
  for (const Case& c : {Case{"2026-12-24", LocalDateTime{2026, 12, 24, 0, 0, 0}},
                        Case{"2028-02-29T23:59", LocalDateTime{2028, 2, 29, 23, 59, 0}},
                        Case{"2026-01-01T08:05:09", LocalDateTime{2026, 1, 1, 8, 5, 9}},
                        Case{"2027-02-29", std::nullopt}, Case{"2026-13-01", std::nullopt},
                        Case{"2026-1-01", std::nullopt}, Case{"2026-01-01T24:00", std::nullopt},
                        Case{"2026-01-01T10:00:60", std::nullopt}, Case{"2026-01-01 10:00", std::nullopt},
                        Case{"2026-01-01T10:00:00Z", std::nullopt}, Case{"0000-01-01", std::nullopt},
                        Case{"", std::nullopt}, Case{"+026-01-01", std::nullopt}})
    EXPECT_EQ(ParseLocalDateTime(c.text), c.parsed) << c.text;
}

TEST(GameClock, DaysOfTheYearAndDayNumbersCountAcrossYearEnds) {
  const LocalDateTime newYearsEve{2028, 12, 31};
  // 2028 is a leap year, so its last day is 366; in 2026, 31 + 28 + 1 makes the 1st of March day
  // 60.
  EXPECT_EQ(newYearsEve.DayOfYear(), 366);
  EXPECT_EQ((LocalDateTime{2026, 3, 1}).DayOfYear(), 60);
  EXPECT_EQ((LocalDateTime{1970, 1, 1}).DayNumber(), 0);
  // The day of the year falls from 366 to 1 here, but the day number still grows by 1.
  EXPECT_EQ((LocalDateTime{2029, 1, 1}).DayNumber() - newYearsEve.DayNumber(), 1);
}

TEST(GameClock, AFixedMomentWinsUntilCleared) {
  engine::LogRing::SetEcho(false);
  setenv(GameClock::kNowVariable, "2026-07-04T12:00", 1);
  EXPECT_TRUE(GameClock::SetNowFromEnvironment());
  EXPECT_EQ(GameClock::Now(), (LocalDateTime{2026, 7, 4, 12, 0, 0}));
  setenv(GameClock::kNowVariable, "tomorrow", 1);
  EXPECT_FALSE(GameClock::SetNowFromEnvironment());
  EXPECT_EQ(GameClock::Now(), (LocalDateTime{2026, 7, 4, 12, 0, 0})) << "a bad value changes nothing";
  unsetenv(GameClock::kNowVariable);
  GameClock::SetNow(std::nullopt);
  EXPECT_GE(GameClock::Now().year, 2026) << "local time";
}

}  // namespace
}  // namespace tempest::game
