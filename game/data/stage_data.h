#pragma once
// StageData: one stage, shown by its background picture. The selected-stage slot is one too.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"

namespace tempest::game {

class StageData : public engine::DataAssetOf<StageData> {
 public:
  static constexpr const char* kTypeName = "StageData";

  engine::SpriteRef sprite;  // the stage background

  /// Copies `target.sprite` into this asset.
  void Clone(const StageData& target) { sprite = target.sprite; }

  void VisitFields(engine::FieldVisitor& v) override { v.Field("sprite", sprite); }
};

}  // namespace tempest::game
