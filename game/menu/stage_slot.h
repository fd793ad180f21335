#pragma once
// StageSlot: one cell of the selection screen's stage grid: the stage's picture and the
// highlight while it is chosen.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/stage_data.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Image;
}  // namespace tempest::engine

namespace tempest::game {

/// The selection screen fills stageData and listens to onStageSelected.
class StageSlot : public engine::ComponentOf<StageSlot> {
 public:
  static constexpr const char* kTypeName = "StageSlot";

  engine::Ref<engine::Image> stageImg;
  engine::Ref<engine::GameObject> selectedFrame;
  /// Raised when the cell is chosen.
  Callback onStageSelected;
  engine::AssetRef<StageData> stageData;
  engine::AudioClipRef clickSound{"clickSound"};

  void SetData();
  /// Highlights the cell and raises onStageSelected, with the click sound.
  void Click();
  void DeSelect();

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
