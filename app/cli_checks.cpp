/*
 * Builds the CLI11 validators for whole numbers and seconds. Each returns an empty string to
 * accept a value and an error message to refuse it.
 */
#include "app/cli_checks.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tempest::app {
namespace {

template <class T>
CLI::Validator Whole(T min, T max) {
  // Captured by value, since the validator runs during parsing, long after this call has returned.
  const std::string range = std::to_string(min) + " to " + std::to_string(max);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        T value{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Requiring `end` to reach the end of the text refuses "12x", which from_chars alone would
        // read as 12.
        if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
          return "\"" + text + "\" is not a whole number from " + range;
        text = std::to_string(value);
        return {};
      },
      "INT in [" + range + "]");
}

}  // namespace

CLI::Validator WholeNumber(long long min, long long max) { return Whole(min, max); }

CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) { return Whole(min, max); }

CLI::Validator Seconds(double max) {
  const std::string limit = std::to_string(static_cast<long long>(max));
  return CLI::Validator(
      [max, limit](std::string& text) -> std::string {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars accepts "inf" and "nan", so finiteness needs its own test. "0" is refused,
        // "0.5" passes.
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || !(value > 0.0) ||
            value > max)
          return "\"" + text + "\" is not a number of seconds above 0 and at most " + limit;
        return {};
      },
      "SECONDS in (0, " + limit + "]");
}

}  // namespace tempest::app
