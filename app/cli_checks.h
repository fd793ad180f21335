#pragma once
// Checks for command-line values stricter than CLI11's own, which reads "-1" as the largest
// unsigned number, "010" as octal, saturates numbers past their type and lets "nan" through a
// range: whole numbers must be plain decimals within their range, seconds finite and bounded.
// Header-only: every file that declares options includes CLI11 already.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace tempest::app {

/// The longest run the command line asks for: a day of play (--frames, --max-seconds).
inline constexpr long long kMaxRunTicks = 24LL * 3600 * 60;

namespace cli_detail {
template <class T>
CLI::Validator Whole(T min, T max) {
  const std::string range = std::to_string(min) + " to " + std::to_string(max);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        T value{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
          return "\"" + text + "\" is not a whole number from " + range;
        text = std::to_string(value);
        return {};
      },
      "INT in [" + range + "]");
}
}  // namespace cli_detail

/// A decimal whole number from `min` to `max` (the option's value is rewritten in its plain
/// form, so CLI11 reads it as decimal).
inline CLI::Validator WholeNumber(long long min, long long max) { return cli_detail::Whole(min, max); }
inline CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) { return cli_detail::Whole(min, max); }

/// A finite number of seconds above 0 and at most `max`.
inline CLI::Validator Seconds(double max) {
  const std::string limit = std::to_string(static_cast<long long>(max));
  return CLI::Validator(
      [max, limit](std::string& text) -> std::string {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || !(value > 0.0) ||
            value > max)
          return "\"" + text + "\" is not a number of seconds above 0 and at most " + limit;
        return {};
      },
      "SECONDS in (0, " + limit + "]");
}

/// Reads "WIDTHxHEIGHT" (each a plain decimal from 160 to 8192) into width and height; false,
/// leaving both, for anything else.
inline bool ReadWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [wEnd, wEc] = std::from_chars(begin, begin + x, w);
  const auto [hEnd, hEc] = std::from_chars(begin + x + 1, end, h);
  if (wEc != std::errc() || wEnd != begin + x || hEc != std::errc() || hEnd != end) return false;
  if (w < 160 || w > 8192 || h < 160 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

/// A window size for ReadWindowSize.
inline CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int w = 0, h = 0;
        return ReadWindowSize(text, w, h) ? std::string()
                                          : "\"" + text.substr(0, 40) + "\" is not WIDTHxHEIGHT, each from 160 to 8192";
      },
      "WIDTHxHEIGHT");
}

}  // namespace tempest::app
