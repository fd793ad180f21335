#pragma once
// Small component and asset types the content tests load, registered in a registry of the
// test's own so the game's shared registry stays untouched.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/content_registry.h"
#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/world.h"

namespace tempest::engine::content_test {

enum class SampleMode : std::int32_t { Walk, Run, Fly };
inline EnumNameTable EnumNames(SampleMode) {
  static constexpr EnumName k[] = {{"Walk", 0}, {"Run", 1}, {"Fly", 2}};
  return k;
}

class SampleAsset : public DataAssetOf<SampleAsset> {
 public:
  static constexpr const char* kTypeName = "SampleAsset";
  float speed = 0.0f;
  SampleMode mode = SampleMode::Walk;
  AssetRef<SampleAsset> next;
  std::vector<glm::vec2> waypoints;
  void VisitFields(FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("mode", mode);
    v.Field("next", next);
    v.Field("waypoints", waypoints);
  }
};

class SampleMover : public ComponentOf<SampleMover> {
 public:
  static constexpr const char* kTypeName = "SampleMover";
  float speed = 1.0f;
  SampleMode mode = SampleMode::Walk;
  Ref<GameObject> target;
  AssetRef<SampleAsset> config;
  TemplateRef spawn;
  int hits = 0;
  void Hit() { ++hits; }
  void VisitFields(FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("mode", mode);
    v.Field("target", target);
    v.Field("config", config);
    v.Field("spawn", spawn);
    v.Operation<&SampleMover::Hit>("Hit", this);
  }
};

class SampleBuddy : public ComponentOf<SampleBuddy> {
 public:
  static constexpr const char* kTypeName = "SampleBuddy";
  Ref<SampleMover> mover;
  void VisitFields(FieldVisitor& v) override { v.Field("mover", mover); }
};

// A count and the list it indexes: fine field by field, broken together when the list is short.
class SampleCombo : public ComponentOf<SampleCombo> {
 public:
  static constexpr const char* kTypeName = "SampleCombo";
  std::int32_t steps = 0;
  std::vector<float> damages;
  void VisitFields(FieldVisitor& v) override {
    v.Field("steps", steps);
    v.Field("damages", damages);
  }
  void CheckFields(ContentIssues& issues) const override {
    if (damages.size() < static_cast<std::size_t>(std::max(steps, 0)))
      issues.Add("/damages", "expected a damage for each of the " + std::to_string(steps) + " steps");
  }
};

inline void RegisterSampleTypes(ContentRegistry& r) {
  r.RegisterAsset<SampleAsset>();
  r.RegisterComponent<SampleMover>();
  r.RegisterComponent<SampleBuddy>();
  r.RegisterComponent<SampleCombo>();
}

/// The folder of deliberately broken content files.
inline std::string SamplesDir() { return std::string(TEMPEST_SOURCE_DIR) + "/tests/content_samples"; }

}  // namespace tempest::engine::content_test
