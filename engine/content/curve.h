#pragma once
// Curve: a value over time given by keyframes, evaluated straight between keys (Linear) or
// through them with smooth tangents (Smooth); before the first key and after the last it holds.
#include <cstdint>
#include <vector>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  void VisitFields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
  }
  bool operator==(const Keyframe&) const = default;
};

enum class CurveMode : std::int32_t { Linear, Smooth };
inline EnumNameTable EnumNames(CurveMode) {
  static constexpr EnumName k[] = {{"Linear", 0}, {"Smooth", 1}};
  return k;
}

struct Curve {
  CurveMode mode = CurveMode::Smooth;
  std::vector<Keyframe> keys;  // by rising time; content keeps them sorted

  /// The curve's value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  void VisitFields(FieldVisitor& v) {
    v.Field("mode", mode);
    v.Field("keys", keys);
    if (v.Reads()) SortKeys();  // authors may list keys in any order
  }
  void SortKeys();
  bool operator==(const Curve&) const = default;
};

}  // namespace tempest::engine
