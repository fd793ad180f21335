#pragma once
// WheelSegments: the prize wheel's geometry: which segment a resting angle pays, and where each
// segment's label sits so that the segment under the pointer is the one paid.
#include <cstdint>

namespace tempest::game {

class WheelSegments {
 public:
  /// Degrees of one of `section` equal segments; 0 for a wheel without segments.
  static float Width(std::int32_t section);
  /// The segment paid when the wheel rests at `angle` degrees (any value, turned into 0 up to
  /// 360): floor(angle / width) mod section, so every angle pays exactly one segment. -1 for a
  /// wheel without segments.
  static std::int32_t At(float angle, std::int32_t section);
  /// The angle on the wheel, counter-clockwise from the pointer, of segment `i`'s middle when
  /// the wheel is at rest at 0: a segment paid at angle a must sit at -a on the wheel.
  static float LabelAngle(std::int32_t i, std::int32_t section);
  /// `angle` in degrees brought into 0 up to (not including) 360.
  static float Normalized(float angle);
};

}  // namespace tempest::game
