#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

BoxCollider2D::BoxCollider2D(glm::vec2 size, glm::vec2 offset, bool trigger) : size_(size) {
  SetOffset(offset);
  SetIsTrigger(trigger);
}

void BoxCollider2D::SetSize(glm::vec2 size) { size_ = size; }

ShapeDesc BoxCollider2D::DescribeShape(const Affine2D& pose, glm::vec2 bodyOrigin, float bodyAngle) const {
  const Affine2D local = pose.RelativeTo(bodyOrigin, bodyAngle);
  const glm::vec2 ax = local.x * size_.x;
  const glm::vec2 ay = local.y * size_.y;
  // A mirrored object (turned about the vertical axis) flips the x axis; the rectangle itself
  // is symmetric, so only its centre moves, and the angle is taken from the unflipped axis.
  const glm::vec2 dir = local.mirrored() ? -ax : ax;
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.center = local.Apply(offset());
  d.halfExtents = {0.5f * glm::length(ax), 0.5f * glm::length(ay)};
  d.angle = (dir.y == 0.0f && dir.x >= 0.0f) ? 0.0f : std::atan2(dir.y, dir.x);
  return d;
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("size", size_);
}

}  // namespace tempest::engine
