#pragma once
// Affine2D: how a transform lies in the side-view plane (its 2x2 part and its position).
#include <glm/glm.hpp>

namespace tempest::engine {

class Transform;

/// The x-y part of a transform's local-to-world matrix: columns x and y, and the origin.
/// A 180° turn about the vertical axis shows here as a negated x column (a mirror).
struct Affine2D {
  glm::vec2 x{1.0f, 0.0f};
  glm::vec2 y{0.0f, 1.0f};
  glm::vec2 origin{0.0f};

  /// The transform's world pose in the plane; false when it holds a NaN or infinity.
  static bool FromTransform(const Transform& t, Affine2D& out);
  bool operator==(const Affine2D&) const = default;
  glm::vec2 Apply(glm::vec2 p) const { return origin + x * p.x + y * p.y; }
  /// True when the x-y part mirrors (a turned object).
  bool mirrored() const { return x.x * y.y - x.y * y.x < 0.0f; }
  /// The angle of a body carrying this pose, in radians: the turn of the y axis from up.
  float BodyAngle() const;
  /// This pose seen from a body frame at `origin` turned by `angle` radians.
  Affine2D RelativeTo(glm::vec2 origin, float angle) const;
};

}  // namespace tempest::engine
