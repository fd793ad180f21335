#pragma once
// BackgroundScript: the chosen stage's picture behind the fight: from its first frame it shows
// the sprite of the selected-stage asset, which the selection screen fills.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/stage_data.h"

namespace tempest::engine {
class SpriteRenderer;
}

namespace tempest::game {

class BackgroundScript : public engine::ComponentOf<BackgroundScript> {
 public:
  static constexpr const char* kTypeName = "BackgroundScript";

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// The shared selected-stage asset.
  engine::AssetRef<StageData> stageData;
  /// This object's own renderer, taken on the first frame.
  engine::Ref<engine::SpriteRenderer> sprite;
};

}  // namespace tempest::game
