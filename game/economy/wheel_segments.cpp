/*
 * Turns a resting angle into a segment index and a segment index into a label angle. Both go
 * through Normalized, so angles of either sign and of several turns work.
 */
#include "game/economy/wheel_segments.h"

#include <cmath>

namespace tempest::game {

float WheelSegments::Width(std::int32_t section) { return section > 0 ? 360.0f / static_cast<float>(section) : 0.0f; }

float WheelSegments::Normalized(float angle) {
  if (!std::isfinite(angle)) return 0.0f;
  const float a = std::fmod(angle, 360.0f);
  // In float, -0.000001 + 360 rounds to 360 itself, which lies outside the range, so such an angle
  // becomes 0.
  return a < 0.0f ? (a + 360.0f < 360.0f ? a + 360.0f : 0.0f) : a;
}

std::int32_t WheelSegments::At(float angle, std::int32_t section) {
  if (section <= 0) return -1;
  const auto i = static_cast<std::int32_t>(std::floor(Normalized(angle) / Width(section)));
  return i % section;  // an angle a hair under 360 may round up to the full turn
}

float WheelSegments::LabelAngle(std::int32_t i, std::int32_t section) {
  // With 8 segments of 45 degrees, segment 0 has its middle at -22.5, which becomes 337.5.
  return Normalized(-(static_cast<float>(i) + 0.5f) * Width(section));
}

}  // namespace tempest::game
