#include "game/economy/reward_calendar.h"

#include "engine/core/assert.h"

namespace tempest::game {

RewardCalendar::Layout RewardCalendar::LayoutFor(std::int32_t day, bool claimedToday) {
  TEMPEST_ASSERT(IsDay(day));
  Layout cells{};
  // After a claim the current day has moved on to tomorrow's; the last one claimed is before it,
  // and after the seventh claim every day of the week is claimed.
  const std::int32_t lastClaimed = claimedToday ? PreviousDay(day) : day - 1;
  for (std::int32_t d = 1; d <= lastClaimed; ++d) cells[static_cast<std::size_t>(d - 1)].mark = Mark::Clear;
  if (claimedToday) {
    cells[static_cast<std::size_t>(day - 1)].mark = Mark::Focus;
  } else {
    cells[static_cast<std::size_t>(day - 1)] = {Mark::Normal, true};
    cells[static_cast<std::size_t>(NextDay(day) - 1)].mark = Mark::Focus;
  }
  return cells;
}

}  // namespace tempest::game
