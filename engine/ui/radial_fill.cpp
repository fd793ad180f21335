#include "engine/ui/radial_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tempest::engine {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// The point of the rectangle's boundary in direction `angle`, measured in the rectangle's own
// square space, so the corners sit at 45° and a quarter fill always reaches a corner-to-corner
// quarter whatever the aspect.
glm::vec2 BoundaryPoint(Rect r, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float m = std::max(std::fabs(c), std::fabs(s));
  const glm::vec2 centre = r.center();
  return {centre.x + c / m * r.width * 0.5f, centre.y + s / m * r.height * 0.5f};
}
}  // namespace

void RadialFillPolygon(Rect r, float amount, std::int32_t origin, bool clockwise,
                       std::vector<glm::vec2>& out) {
  out.clear();
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  // Origins as the sweep's starting direction: bottom, right, top, left.
  static constexpr float kStart[4] = {-0.25f, 0.0f, 0.25f, 0.5f};
  const float start = kStart[std::clamp(origin, 0, 3)] * kTau;
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * kTau;

  out.push_back(r.center());
  out.push_back(BoundaryPoint(r, start));
  // Corners the sweep passes, in sweep order (kept sorted as they are found).
  float passed[4];
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    const float corner = (0.125f + 0.25f * static_cast<float>(k)) * kTau;
    float d = std::fmod((corner - start) * dir, kTau);
    if (d < 0.0f) d += kTau;
    if (d <= 0.0f || d >= sweep) continue;
    int at = n++;
    for (; at > 0 && passed[at - 1] > d; --at) passed[at] = passed[at - 1];
    passed[at] = d;
  }
  for (int i = 0; i < n; ++i) out.push_back(BoundaryPoint(r, start + dir * passed[i]));
  out.push_back(BoundaryPoint(r, start + dir * sweep));
}

Rect LinearFillRect(Rect r, float amount, bool vertical, std::int32_t origin, Rect* part) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  const bool fromFar = origin == 1;  // right, or top
  Rect shown = r, frac{0.0f, 0.0f, 1.0f, 1.0f};
  if (vertical) {
    shown.height = r.height * amount;
    frac.height = amount;
    if (fromFar) {
      shown.y = r.yMax() - shown.height;
      frac.y = 1.0f - amount;
    }
  } else {
    shown.width = r.width * amount;
    frac.width = amount;
    if (fromFar) {
      shown.x = r.xMax() - shown.width;
      frac.x = 1.0f - amount;
    }
  }
  if (part) *part = frac;
  return shown;
}

float FanArea(const std::vector<glm::vec2>& p) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

}  // namespace tempest::engine
