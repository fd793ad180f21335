#pragma once
// Bounds2D: an axis-aligned rectangle in world units (metres), for collider and renderer bounds.
#include <glm/glm.hpp>

namespace tempest::engine {

struct Bounds2D {
  glm::vec2 center{0.0f};
  glm::vec2 size{0.0f};

  /// Half the size.
  glm::vec2 extents() const { return size * 0.5f; }
  glm::vec2 min() const { return center - extents(); }
  glm::vec2 max() const { return center + extents(); }
  /// True when the two rectangles overlap or touch.
  bool Intersects(const Bounds2D& o) const {
    const glm::vec2 d = glm::abs(center - o.center);
    const glm::vec2 reach = extents() + o.extents();
    return d.x <= reach.x && d.y <= reach.y;
  }
  /// True when the point lies inside or on the edge.
  bool Contains(glm::vec2 p) const {
    const glm::vec2 d = glm::abs(p - center);
    const glm::vec2 e = extents();
    return d.x <= e.x && d.y <= e.y;
  }
};

}  // namespace tempest::engine
