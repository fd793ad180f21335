#include "game/match/game_ui_controller.h"

#include "game/match/health_bar.h"

namespace tempest::game {

void GameUIController::VisitFields(engine::FieldVisitor& v) {
  v.Field("playerHealthBar", playerHealthBar);
  v.Field("enemyHealthBar", enemyHealthBar);
}

}  // namespace tempest::game
