#pragma once
// GameController: the fight scene's match controller; for now the scene-wide values the
// fighters read (stage bounds, camera shaker, game mode) and the pause callbacks.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/match/game_mode_config.h"
#include "game/support/callback.h"

namespace tempest::game {

class CharacterManager;
class GameUIController;
class CameraShaker;

class GameController : public engine::ComponentOf<GameController> {
 public:
  static constexpr const char* kTypeName = "GameController";

  /// The fight scene's controller, set on wake; reads as none once it is destroyed.
  inline static engine::Ref<GameController> Instance;

  engine::Ref<CharacterManager> characterManager;
  engine::Ref<GameUIController> gameUIController;
  engine::Ref<CameraShaker> cameraShaker;
  /// The stage's right and left limits on x.
  float maxPointX = 0.0f;
  float minPointX = 0.0f;
  /// Raised when the match becomes Paused / Playing again.
  Callback onPause;
  Callback onResume;
  engine::AssetRef<GameModeConfig> gameModeConfig;

  /// The configured game mode; a scene without a config counts as a solo fight.
  GameMode gameMode() const { return gameModeConfig ? gameModeConfig->gameMode : GameMode::SOLO; }

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
