#include "game/match/game_controller.h"

#include "game/camera/camera_shaker.h"
#include "game/match/character_manager.h"
#include "game/match/game_ui_controller.h"

namespace tempest::game {

void GameController::Awake() { Instance = this; }

void GameController::VisitFields(engine::FieldVisitor& v) {
  v.Field("characterManager", characterManager);
  v.Field("gameUIController", gameUIController);
  v.Field("cameraShaker", cameraShaker);
  v.Field("maxPointX", maxPointX);
  v.Field("minPointX", minPointX);
  v.Field("gameModeConfig", gameModeConfig);
}

}  // namespace tempest::game
