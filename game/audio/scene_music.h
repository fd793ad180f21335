#pragma once
// SceneMusic: the theme a scene plays, handed to the run's sound manager when the scene starts:
// the selected stage's own music when a stage slot is set, else `music`; none stops the music.
// A scene that names the theme already playing (the menu's, on the selection screen) keeps it.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "game/data/stage_data.h"

namespace tempest::game {

class SceneMusic : public engine::ComponentOf<SceneMusic> {
 public:
  static constexpr const char* kTypeName = "SceneMusic";

  engine::AudioClipRef music;
  /// The shared selected-stage slot, in the fight scene.
  engine::AssetRef<StageData> stageData;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
