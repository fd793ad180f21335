#pragma once
// StageMusic: the selected stage's own music, played on the object's audio source (the scene
// sets it looping on the music bus) from the fight's first frame while the music switch is on.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/game_setting_config.h"
#include "game/data/stage_data.h"

namespace tempest::game {

class StageMusic : public engine::ComponentOf<StageMusic> {
 public:
  static constexpr const char* kTypeName = "StageMusic";

  /// The shared selected-stage slot.
  engine::AssetRef<StageData> stageData;
  /// Its isBGMOn is the music switch.
  engine::AssetRef<GameSettingConfig> gameSetting;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
