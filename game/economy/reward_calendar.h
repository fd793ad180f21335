#pragma once
// RewardCalendar: the rules of the seven-day daily reward: which day a stored value means,
// the day after a claim, whether a claim is due on a date, and how each day's cell looks.
#include <array>
#include <cstdint>

namespace tempest::game {

/// A calendar date as the claim keys store it: the year and the day of the year (1 to 366).
struct CalendarDate {
  std::int32_t year = 0;
  std::int32_t dayOfYear = 0;
  auto operator<=>(const CalendarDate&) const = default;
};

class RewardCalendar {
 public:
  static constexpr std::int32_t kDays = 7;

  /// How a day's cell looks: claimed, waiting, or marked as the day that comes next.
  enum class Mark : std::uint8_t { Normal, Clear, Focus };
  struct Cell {
    Mark mark = Mark::Normal;
    /// Its press claims the day.
    bool claimable = false;
    bool operator==(const Cell&) const = default;
  };
  using Layout = std::array<Cell, kDays>;

  /// True when `day` is a day of the calendar (1 to 7).
  static bool IsDay(std::int32_t day) { return day >= 1 && day <= kDays; }
  /// The day after `day`: day 7 wraps to day 1.
  static std::int32_t NextDay(std::int32_t day) { return day >= kDays ? 1 : day + 1; }
  /// The day claimed before `day` was current.
  static std::int32_t PreviousDay(std::int32_t day) { return day <= 1 ? kDays : day - 1; }
  /// A claim is due when the last one (none when `lastClaim` is absent) was made on an earlier
  /// date than `today`; a clock set back keeps it waiting until that date has passed again.
  static bool IsClaimDue(const CalendarDate* lastClaim, const CalendarDate& today) {
    return !lastClaim || *lastClaim < today;
  }
  /// The cells for current day `day` (1 to 7). Before today's claim: the days before it are
  /// claimed, it is the one to press and the day after it is marked next. After today's claim
  /// (`claimedToday`): the claimed days, the next one marked, and nothing to press.
  static Layout LayoutFor(std::int32_t day, bool claimedToday);
};

}  // namespace tempest::game
