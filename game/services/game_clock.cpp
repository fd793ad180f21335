/*
 * Supplies the game's date and time from an optional override or, without one, from the system's
 * local time. Text is read at fixed character positions, with a range check on each number and a
 * calendar check on the whole date, and the environment variable goes through that same parser
 * before it sets the override. Day counts come from the chrono calendar, which handles leap years.
 */
#include "game/services/game_clock.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/log.h"

namespace tempest::game {
namespace {

std::optional<LocalDateTime> fixedNow;

std::chrono::year_month_day Date(const LocalDateTime& t) {
  return std::chrono::year{t.year} / std::chrono::month{static_cast<unsigned>(t.month)} /
         std::chrono::day{static_cast<unsigned>(t.day)};
}

// `digits` decimal digits at `text[at]`, within [low, high].
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int low, int high, std::int32_t& out) {
  // Checked before any character is read, so a text that is too short fails here instead of being
  // read past its end.
  if (at + digits > text.size()) return false;
  for (std::size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + digits, out);
  return out >= low && out <= high;
}

}  // namespace

std::int32_t LocalDateTime::DayOfYear() const {
  // Counts from 1 January and adds 1: 1 March 2024 lies 31 + 29 = 60 days after it, so it is day
  // 61.
  const std::chrono::sys_days start{std::chrono::year{year} / std::chrono::January / 1};
  return static_cast<std::int32_t>((std::chrono::sys_days{Date(*this)} - start).count()) + 1;
}

std::int64_t LocalDateTime::DayNumber() const {
  return std::chrono::sys_days{Date(*this)}.time_since_epoch().count();
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  LocalDateTime t;
  if (!ReadNumber(text, 0, 4, 1, 9999, t.year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
      !ReadNumber(text, 5, 2, 1, 12, t.month) || !ReadNumber(text, 8, 2, 1, 31, t.day))
    return std::nullopt;
  // The ranges above let any month have 31 days; this turns down dates such as 2023-02-29.
  if (!Date(t).ok()) return std::nullopt;
  if (text.size() == 10) return t;
  if (text[10] != 'T' || text.size() < 16 || text[13] != ':' || !ReadNumber(text, 11, 2, 0, 23, t.hour) ||
      !ReadNumber(text, 14, 2, 0, 59, t.minute))
    return std::nullopt;
  if (text.size() == 16) return t;
  // The exact length refuses trailing characters, such as a time zone letter.
  if (text.size() != 19 || text[16] != ':' || !ReadNumber(text, 17, 2, 0, 59, t.second)) return std::nullopt;
  return t;
}

LocalDateTime GameClock::Now() {
  if (fixedNow) return *fixedNow;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void GameClock::SetNow(std::optional<LocalDateTime> now) { fixedNow = now; }

bool GameClock::SetNowFromEnvironment() {
  const char* value = std::getenv(kNowVariable);
  // An unset variable is no error and leaves the clock as it was.
  if (!value) return true;
  if (auto now = ParseLocalDateTime(value)) {
    fixedNow = now;
    return true;
  }
  engine::Log(std::string(kNowVariable) + " holds no date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS): the clock keeps local time");
  return false;
}

}  // namespace tempest::game
