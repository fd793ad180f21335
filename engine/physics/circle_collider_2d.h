#pragma once
// CircleCollider2D: a circle of `radius` around `offset`; the radius scales with the object's
// x scale.
#include "engine/physics/collider_2d.h"

namespace tempest::engine {

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  static constexpr const char* kTypeName = "CircleCollider2D";
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, glm::vec2 offset = glm::vec2(0.0f), bool trigger = false);

  /// Radius before the object's scale.
  float radius() const { return radius_; }
  void SetRadius(float radius);
  /// The radius in the world (radius × |scale x|), as area casts use it.
  float worldRadius() const;

  ShapeDesc DescribeShape(const Affine2D& pose, glm::vec2 bodyOrigin, float bodyAngle) const override;
  void VisitFields(FieldVisitor& v) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace tempest::engine
