/*
 * Answers overlap, point and ray tests for boxes and circles given in one common frame. Overlap
 * tests reject on the bounding rectangles first, then settle circles and aligned boxes with plain
 * arithmetic. The pairs left over involve a turned box and go to Box2D through a temporary
 * B2Shape. Ray casts use Box2D for both kinds, while point tests never do.
 */
#include "engine/physics/shape_desc.h"

#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

namespace tempest::engine {
namespace {

const b2Transform kIdentity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));

// Box2D shapes for the rarer cases (turned boxes): exact, no skin.
struct B2Shape {
  explicit B2Shape(const ShapeDesc& d) {
    if (d.kind == ShapeDesc::Kind::Circle) {
      circle.m_p.Set(d.center.x, d.center.y);
      circle.m_radius = d.radius;
      shape = &circle;
    } else {
      box.SetAsBox(d.halfExtents.x, d.halfExtents.y, b2Vec2(d.center.x, d.center.y), d.angle);
      // Box2D gives polygons a small skin radius by default, which b2TestOverlap would count as
      // part of the box.
      box.m_radius = 0.0f;
      shape = &box;
    }
  }
  b2PolygonShape box;
  b2CircleShape circle;
  // Points at a member of this same object, so a copied B2Shape would still point into the
  // original.
  const b2Shape* shape = nullptr;
};

bool CircleMeetsAlignedBox(const ShapeDesc& circle, const ShapeDesc& box) {
  const Bounds2D b = box.bounds();
  const glm::vec2 nearest = glm::clamp(circle.center, b.min(), b.max());
  const glm::vec2 d = circle.center - nearest;
  return glm::dot(d, d) <= circle.radius * circle.radius;
}

}  // namespace

bool ShapeDesc::NearlyEquals(const ShapeDesc& o) const {
  constexpr float kEps = 1e-5f;
  // The tolerance grows with the value: 0.00001 at zero, about 0.001 at 100.
  auto near = [](float a, float b) { return std::abs(a - b) <= kEps * (1.0f + std::abs(a)); };
  return kind == o.kind && near(center.x, o.center.x) && near(center.y, o.center.y) &&
         near(halfExtents.x, o.halfExtents.x) && near(halfExtents.y, o.halfExtents.y) &&
         near(angle, o.angle) && near(radius, o.radius);
}

bool ShapeDesc::axisAligned() const {
  if (kind != Kind::Box) return false;
  if (angle == 0.0f) return true;
  const float quarter = std::numbers::pi_v<float> / 2.0f;
  // std::remainder measures from the nearest quarter turn, so an angle just under 90° leaves a
  // tiny negative rest, hence the abs below.
  const float r = std::remainder(angle, quarter);
  return std::abs(r) < 1e-6f;
}

Bounds2D ShapeDesc::bounds() const {
  if (kind == Kind::Circle) return {center, glm::vec2(2.0f * radius)};
  if (angle == 0.0f) return {center, 2.0f * halfExtents};
  const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
  // Half extents (2, 1) turned by 90° have c near 0 and s near 1, giving about (1, 2).
  const glm::vec2 e{c * halfExtents.x + s * halfExtents.y, s * halfExtents.x + c * halfExtents.y};
  return {center, 2.0f * e};
}

bool ShapeDesc::Overlaps(const ShapeDesc& o) const {
  if (!bounds().Intersects(o.bounds())) return false;
  const bool circle = kind == Kind::Circle, otherCircle = o.kind == Kind::Circle;
  if (!circle && !otherCircle && axisAligned() && o.axisAligned()) return true;  // the bounds are the boxes
  if (circle && otherCircle) {
    const glm::vec2 d = center - o.center;
    const float r = radius + o.radius;
    return glm::dot(d, d) <= r * r;
  }
  if (circle && o.axisAligned()) return CircleMeetsAlignedBox(*this, o);
  if (otherCircle && axisAligned()) return CircleMeetsAlignedBox(o, *this);
  const B2Shape a(*this), b(o);
  return b2TestOverlap(a.shape, 0, b.shape, 0, kIdentity, kIdentity);
}

bool ShapeDesc::Contains(glm::vec2 p) const {
  const glm::vec2 d = p - center;
  if (kind == Kind::Circle) return glm::dot(d, d) <= radius * radius;
  const float c = std::cos(angle), s = std::sin(angle);
  const glm::vec2 local{c * d.x + s * d.y, -s * d.x + c * d.y};
  return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y;
}

bool ShapeDesc::RayCast(glm::vec2 origin, glm::vec2 dir, float maxDistance, float& distance,
                        glm::vec2& normal) const {
  // The negated comparison also refuses a NaN distance, which `maxDistance <= 0` would let
  // through.
  if (!(maxDistance > 0.0f)) return false;
  const B2Shape s(*this);
  b2RayCastInput in;
  in.p1.Set(origin.x, origin.y);
  in.p2.Set(origin.x + dir.x * maxDistance, origin.y + dir.y * maxDistance);
  in.maxFraction = 1.0f;
  b2RayCastOutput out;
  if (!s.shape->RayCast(&out, in, kIdentity, 0)) return false;
  // The fraction runs along p1 to p2: 0.25 with a maxDistance of 8 is 2 units, given a unit `dir`.
  distance = out.fraction * maxDistance;
  normal = {out.normal.x, out.normal.y};
  return true;
}

}  // namespace tempest::engine
