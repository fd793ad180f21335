#pragma once
// Image: one CPU picture made by the art generators, ready to be uploaded as a texture.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace tempest::engine::art {

/// Packs a straight-alpha colour (components 0..1) into the Image pixel layout.
inline std::uint32_t PackRgba(const glm::vec4& c) {
  const glm::vec4 k = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return static_cast<std::uint32_t>(k.r) | static_cast<std::uint32_t>(k.g) << 8 |
         static_cast<std::uint32_t>(k.b) << 16 | static_cast<std::uint32_t>(k.a) << 24;
}

/// Unpacks an Image pixel into a straight-alpha colour (components 0..1).
inline glm::vec4 UnpackRgba(std::uint32_t p) {
  return glm::vec4(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, p >> 24) / 255.0f;
}

// Pixels are row-major, top row first. Each uint32 holds R in bits 0-7, G 8-15, B 16-23 and
// A 24-31, so the bytes in memory read R, G, B, A on a little-endian machine: SDL's
// SDL_PIXELFORMAT_RGBA32. Alpha is STRAIGHT (not premultiplied), which is what SDL's ordinary
// blend mode expects; fully transparent pixels carry the colour of their nearest neighbour in
// the row, so linear filtering does not pull dark fringes into the edges.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // The image's anchor, normalised: (0,0) is the top-left corner, (1,1) the bottom-right.
  // Fighter frames put it on the ground under the pelvis, so every frame of a fighter lines up.
  glm::vec2 pivot{0.5f, 0.5f};
  // How many pixels make one world unit at the size the art was drawn for (fighters are about
  // two units tall). Pictures meant to be stretched over the view (a stage's sky) are drawn small.
  float pixelsPerUnit = 90.0f;
  // True when the image repeats seamlessly side by side (beam body, stage strips).
  bool tilesX = false;

  /// True when there are no pixels.
  bool empty() const { return width <= 0 || height <= 0; }
  /// The packed pixel at column x, row y (row 0 at the top).
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace tempest::engine::art
