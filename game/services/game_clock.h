#pragma once
// GameClock: the device's local date and time as the game reads it (the daily reward, the
// main menu), set to a fixed moment for tests and local time otherwise.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tempest::game {

/// A local calendar date and time of day.
struct LocalDateTime {
  std::int32_t year = 1970;
  std::int32_t month = 1;      // 1 to 12
  std::int32_t day = 1;        // 1 to 31
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;

  /// Day of the year, 1 to 366.
  std::int32_t DayOfYear() const;
  /// Days since 1970-01-01 (negative before): dates compare and subtract through it.
  std::int64_t DayNumber() const;
  bool operator==(const LocalDateTime&) const = default;
};

/// A valid date and time from "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]" (year 1 to 9999), else
/// nothing.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

class GameClock {
 public:
  /// The environment variable that fixes the clock, in ParseLocalDateTime's form.
  static constexpr const char* kNowVariable = "TEMPEST_NOW";

  /// The fixed moment when one is set, else the local time now.
  static LocalDateTime Now();
  /// Fixes the clock at `now`; nothing goes back to local time.
  static void SetNow(std::optional<LocalDateTime> now);
  /// Fixes the clock from TEMPEST_NOW when it is set; false (and a log line) when it holds no
  /// valid date, in which case the clock keeps local time.
  static bool SetNowFromEnvironment();
};

}  // namespace tempest::game
