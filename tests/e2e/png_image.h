#pragma once
// Reads a PNG the program wrote, for e2e tests that look at screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace tempest::e2e {

struct PngImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
  bool ok() const { return width > 0 && height > 0; }
  /// The pixel at (x, y) from the top-left as 0xRRGGBB.
  std::uint32_t At(int x, int y) const;
  /// Pixels inside the box whose colour is within `tolerance` (per channel) of `rgb`.
  int CountNear(int x0, int y0, int x1, int y1, std::uint32_t rgb, int tolerance) const;
};

/// The image in `path`, or an empty one when it cannot be read.
PngImage ReadPng(const std::string& path);

}  // namespace tempest::e2e
