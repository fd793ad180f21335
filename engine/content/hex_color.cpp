/*
 * Turns six or eight hex digits of either case into colour channels, collecting them in a local
 * array so that bad input leaves the caller's alone.
 */
#include "engine/content/hex_color.h"

#include <algorithm>

namespace tempest::engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexDigits(std::string_view hex, float (&rgba)[4]) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "FF8000" gives 1, 128/255 (about 0.502), 0 and the preset alpha of 1.
    c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  std::copy(c, c + 4, rgba);
  return true;
}

}  // namespace tempest::engine
