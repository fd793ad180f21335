#pragma once
// Rect and Bounds: axis-aligned rectangles (screen or world) and world-space boxes of renderers.
#include <algorithm>
#include <glm/glm.hpp>

namespace tempest::engine {

/// A rectangle from its minimum corner (x, y) and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges included.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  /// True when the two share any area or edge.
  bool Overlaps(const Rect& o) const {
    return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax();
  }
  /// The common part, empty (zero size) when they do not meet.
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  bool operator==(const Rect&) const = default;
  /// Reflection (a template so this header needs no content module).
  template <class Visitor>
  void VisitFields(Visitor& v) {
    v.Field("x", x);
    v.Field("y", y);
    v.Field("width", width);
    v.Field("height", height);
  }
};

/// A world-space box by centre and half size; renderers report theirs with z extent 0.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  static Bounds MinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  /// The x/y footprint, for tests against a camera's view rectangle.
  Rect xy() const { return {center.x - extents.x, center.y - extents.y, extents.x * 2, extents.y * 2}; }
  /// Grows to include `p`.
  void Encapsulate(glm::vec3 p) {
    glm::vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    *this = MinMax(lo, hi);
  }
};

}  // namespace tempest::engine
