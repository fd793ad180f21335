#pragma once
// Checks for command-line values stricter than CLI11's own, which reads "-1" as the largest
// unsigned number, "010" as octal, saturates numbers past their type and lets "nan" through a
// range: whole numbers must be plain decimals within their range, seconds finite and bounded.
#include <CLI/CLI.hpp>
#include <cstdint>

namespace tempest::app {

/// The longest run the command line asks for: a day of play (--frames, --max-seconds).
inline constexpr long long kMaxRunTicks = 24LL * 3600 * 60;

/// A decimal whole number from `min` to `max` (the option's value is rewritten in its plain
/// form, so CLI11 reads it as decimal).
CLI::Validator WholeNumber(long long min, long long max);
CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max);
/// A finite number of seconds above 0 and at most `max`.
CLI::Validator Seconds(double max);

}  // namespace tempest::app
