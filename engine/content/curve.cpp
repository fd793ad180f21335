#include "engine/content/curve.h"

#include <algorithm>

namespace tempest::engine {
namespace {

// Slope at key i from its neighbours (one-sided at the ends), so a smooth curve passes through
// every key without kinks. Keys sharing a time get a flat tangent.
float Tangent(const std::vector<Keyframe>& k, std::size_t i) {
  const std::size_t a = i == 0 ? 0 : i - 1;
  const std::size_t b = std::min(i + 1, k.size() - 1);
  const float dt = k[b].time - k[a].time;
  return dt > 0.0f ? (k[b].value - k[a].value) / dt : 0.0f;
}

}  // namespace

void Curve::SortKeys() {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
  const Keyframe& p = keys[i];
  const Keyframe& q = keys[i + 1];
  const float dt = q.time - p.time;
  if (dt <= 0.0f) return q.value;
  const float s = (time - p.time) / dt;
  if (mode == CurveMode::Linear) return p.value + (q.value - p.value) * s;
  // Cubic Hermite between the two keys.
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * p.value + h10 * dt * Tangent(keys, i) + h01 * q.value + h11 * dt * Tangent(keys, i + 1);
}

}  // namespace tempest::engine
