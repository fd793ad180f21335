#pragma once
// GameModData: the game mode as the main menu last chose it, held apart from GameModeConfig.
#include "game/data/game_mode.h"

namespace tempest::game {

class GameModData {
 public:
  inline static GameMode gameMode = GameMode::SOLO;

  static bool IsTeamBattle() { return gameMode == GameMode::TEAM; }
  static bool IsTrainingMode() { return gameMode == GameMode::TRAINING; }
};

}  // namespace tempest::game
