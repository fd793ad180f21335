#pragma once
// Shared values: one number or flag that several components read and write through the same
// asset (a fighter writes its health, the HUD reads it). Never written back to its file.
#include <cstdint>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"

namespace tempest::game {

class FloatValue : public engine::DataAssetOf<FloatValue> {
 public:
  static constexpr const char* kTypeName = "FloatValue";
  float value = 0.0f;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("value", value); }
};

class IntValue : public engine::DataAssetOf<IntValue> {
 public:
  static constexpr const char* kTypeName = "IntValue";
  std::int32_t value = 0;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("value", value); }
};

class BoolValue : public engine::DataAssetOf<BoolValue> {
 public:
  static constexpr const char* kTypeName = "BoolValue";
  bool value = false;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("value", value); }
};

}  // namespace tempest::game
