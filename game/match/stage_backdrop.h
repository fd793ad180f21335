#pragma once
// StageBackdrop: the selected stage behind the fight, drawn from the stage art in four layers
// (sky, far silhouettes, mid-ground, the ground strip). The sky stays with the camera, the far
// and mid layers drift slower than the fight for depth, and the ground stands still under the
// fighters. The stage is found by its picture in the stage list, so any selection slot filled
// from that list shows its own art.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/character_list_config.h"
#include "game/data/stage_data.h"

namespace tempest::engine {
class SpriteRenderer;
}

namespace tempest::game {

class StageBackdrop : public engine::ComponentOf<StageBackdrop> {
 public:
  static constexpr const char* kTypeName = "StageBackdrop";

  /// The shared selected-stage slot.
  engine::AssetRef<StageData> stageData;
  /// The stages in art order: entry n is drawn as "stage/<n>/...".
  engine::AssetRef<StageListConfig> stageList;
  /// How far the far and mid layers follow the camera (1 moves with it, 0 stands still).
  float farParallax = 0.75f;
  float midParallax = 0.45f;
  /// Ground strip scale: the strip is drawn thin; the fight wants it deep enough for any zoom.
  float groundScale = 2.0f;
  /// Tiles each strip puts side by side, centred on the stage.
  std::int32_t tiles = 5;

  /// The art index of the selected stage (0 when it is not in the list).
  int StageIndex() const;

  void Start() override;
  void LateUpdate() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  struct Layer {
    engine::Ref<engine::GameObject> root;
    float parallax = 0.0f;
  };
  void BuildStrip(int index, const char* part, int order, float parallax, float scale);

  engine::Ref<engine::SpriteRenderer> sky_;
  float skyHeight_ = 0.0f;  // world units of the unscaled sky picture
  std::vector<Layer> layers_;
};

}  // namespace tempest::game
