#pragma once
// BoxCollider2D: a rectangle of `size` around `offset`, in the object's own space.
#include "engine/physics/collider_2d.h"

namespace tempest::engine {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  static constexpr const char* kTypeName = "BoxCollider2D";
  BoxCollider2D() = default;
  explicit BoxCollider2D(glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f), bool trigger = false);

  /// Full width and height before the object's scale.
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);

  ShapeDesc DescribeShape(const Affine2D& pose, glm::vec2 bodyOrigin, float bodyAngle) const override;
  void VisitFields(FieldVisitor& v) override;

 private:
  glm::vec2 size_{1.0f};
};

}  // namespace tempest::engine
