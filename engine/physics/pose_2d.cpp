/*
 * Flattens a transform's world matrix onto the x-y plane, then gives that pose as a body angle or
 * as seen from a body's turned frame.
 */
#include "engine/physics/pose_2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace tempest::engine {

bool Affine2D::FromTransform(const Transform& t, Affine2D& out) {
  const glm::mat4 m = t.localToWorldMatrix();
  const Affine2D a{{m[0].x, m[0].y}, {m[1].x, m[1].y}, {m[3].x, m[3].y}};
  const float sum = a.x.x + a.x.y + a.y.x + a.y.y + a.origin.x + a.origin.y;
  if (!std::isfinite(sum)) return false;  // a NaN or an infinity somewhere
  out = a;
  return true;
}

float Affine2D::BodyAngle() const {
  if (y.x == 0.0f && y.y >= 0.0f) return 0.0f;  // upright: the common case, no atan2
  // A y axis of (-1, 0) gives atan2(1, 0), a quarter turn. Only y is read, so a mirrored x column
  // does not change the angle.
  return std::atan2(-y.x, y.y);
}

Affine2D Affine2D::RelativeTo(glm::vec2 o, float angle) const {
  if (angle == 0.0f) return {x, y, origin - o};
  const float c = std::cos(angle), s = std::sin(angle);
  auto unturn = [c, s](glm::vec2 v) { return glm::vec2(c * v.x + s * v.y, -s * v.x + c * v.y); };
  return {unturn(x), unturn(y), unturn(origin - o)};
}

}  // namespace tempest::engine
