#pragma once
// Reading JSON text that comes from outside the program (content files, input scripts, sound
// recipes, stored records). Files are read up to a size and only when they are regular files;
// nesting is bounded before the parse, so no reader or printer that walks the tree can run out
// of stack; and every exception of the JSON library (bad syntax, a number past a double, bad
// UTF-8) becomes a message instead of escaping.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tempest::engine {

/// The largest content file we read, scripts and sound recipes included: ours are a few
/// kilobytes, so anything near this is not one of ours.
inline constexpr std::size_t kMaxContentBytes = 8u << 20;

/// Reads the regular file at `path` into `text`. False with `error` ("not a regular file",
/// "cannot be read", "larger than 8 MiB") when it is none, unreadable or past `maxBytes`; the
/// size is counted as read, not taken from what the file system claims.
bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

/// The deepest nesting of arrays and objects an outside text may have; ours stay under ten.
inline constexpr int kMaxJsonDepth = 256;

/// Parses `text` into `out`. False, with `out` untouched, and `error` saying why ("malformed
/// JSON: ...", "nested deeper than 256 levels at byte N") when it is not a JSON text we read.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);
bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string& error);

/// A library exception's message without its "[json.exception.parse_error.101] " prefix.
std::string JsonErrorMessage(const std::exception& e);

/// A JSON number as a float; none when it is no number or lies past a float's range (a number
/// from outside may be anything a double holds, and narrowing those is undefined).
template <class Json>
std::optional<float> JsonFloat(const Json& j) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (!j.is_number()) return std::nullopt;
  const double d = j.template get<double>();
  if (!(d >= -kMax && d <= kMax)) return std::nullopt;
  return static_cast<float>(d);
}

}  // namespace tempest::engine
