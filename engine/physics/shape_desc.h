#pragma once
// ShapeDesc: a collider's shape (a turned box or a circle) in some frame: its body's, for
// Box2D, or the world's, for trigger contacts and queries.
#include <glm/glm.hpp>

#include "engine/physics/bounds_2d.h"

namespace tempest::engine {

struct ShapeDesc {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  glm::vec2 center{0.0f};
  glm::vec2 halfExtents{0.5f};  // box
  float angle = 0.0f;           // box, radians
  float radius = 0.5f;          // circle

  /// Equal within a hair (float noise from re-deriving the same pose must not rebuild shapes).
  bool NearlyEquals(const ShapeDesc& o) const;
  /// The rectangle around the shape.
  Bounds2D bounds() const;
  /// True when the shapes overlap or touch.
  bool Overlaps(const ShapeDesc& o) const;
  /// True when the point lies inside or on the edge.
  bool Contains(glm::vec2 p) const;
  /// Where a ray from outside first meets the shape: distance along `dir` (unit) up to
  /// `maxDistance`, and the surface normal there. False when it misses.
  bool RayCast(glm::vec2 origin, glm::vec2 dir, float maxDistance, float& distance, glm::vec2& normal) const;
  /// A box whose sides run along the axes (its bounds are the box itself).
  bool axisAligned() const;
};

}  // namespace tempest::engine
