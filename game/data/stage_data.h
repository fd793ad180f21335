#pragma once
// StageData: one stage, shown by its background picture, with the music that plays over it.
// The selected-stage slot is one too.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"

namespace tempest::game {

class StageData : public engine::DataAssetOf<StageData> {
 public:
  static constexpr const char* kTypeName = "StageData";

  engine::SpriteRef sprite;     // the stage background
  engine::AudioClipRef music;   // its background music; none plays silent

  /// Copies `target`'s picture and music into this asset.
  void Clone(const StageData& target) {
    sprite = target.sprite;
    music = target.music;
  }

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("sprite", sprite);
    v.Field("music", music);
  }
};

}  // namespace tempest::game
