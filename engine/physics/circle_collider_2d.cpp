/*
 * Gives a circle's shape to the physics code, with its centre placed in the body's frame and its
 * radius taken from the length of the pose's x axis.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

CircleCollider2D::CircleCollider2D(float radius, glm::vec2 offset, bool trigger) : radius_(radius) {
  SetOffset(offset);
  SetIsTrigger(trigger);
}

void CircleCollider2D::SetRadius(float radius) { radius_ = radius; }

float CircleCollider2D::worldRadius() const { return radius_ * glm::length(WorldPose().x); }

ShapeDesc CircleCollider2D::DescribeShape(const Affine2D& pose, glm::vec2 bodyOrigin, float bodyAngle) const {
  const Affine2D local = pose.RelativeTo(bodyOrigin, bodyAngle);
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Circle;
  d.center = local.Apply(offset());
  // The y scale is ignored, so the shape stays a circle: radius 0.5 under scale (2, 3) becomes
  // 1.0.
  d.radius = std::abs(radius_) * glm::length(local.x);
  return d;
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("radius", radius_);
}

}  // namespace tempest::engine
