#pragma once
// Sprite: a named region of an atlas page with its pivot and scale, as renderers draw it.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/rect.h"

namespace tempest::engine {

/// Sprites live in a SpriteLibrary and never move; renderers hold plain pointers to them.
struct Sprite {
  std::string name;
  /// The atlas page holding the pixels (SpriteLibrary::page).
  int page = 0;
  /// Pixel rectangle on the page, rows counted from the top.
  int px = 0, py = 0, pw = 0, ph = 0;
  /// The same rectangle in page texture coordinates (u0, v0 top-left; u1, v1 bottom-right).
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  /// Pivot as a fraction of the size, from the bottom-left corner (0.5, 0.5 is the centre).
  glm::vec2 pivot{0.5f, 0.5f};
  /// Pixels per world unit (metre).
  float pixelsPerUnit = 100.0f;

  /// Size in world units at scale 1.
  glm::vec2 size() const { return {pw / pixelsPerUnit, ph / pixelsPerUnit}; }
  /// The sprite's rectangle in its own space, the pivot at the origin, y up.
  Rect localRect() const {
    glm::vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
};

}  // namespace tempest::engine
