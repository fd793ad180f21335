#pragma once
// Colours written as hex digits, as content and the art's looks write them.
#include <string_view>

namespace tempest::engine {

/// "RRGGBB" or "RRGGBBAA" (no '#') into r, g, b, a from 0 to 1; alpha is 1 when left out.
/// False, with `rgba` untouched, on any other text.
bool ParseHexDigits(std::string_view hex, float (&rgba)[4]);

}  // namespace tempest::engine
