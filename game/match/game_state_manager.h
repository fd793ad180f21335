#pragma once
// GameStateManager: holds the match state and tells its subscribers of every change, including
// a change to the state already current.
#include "game/data/game_state.h"
#include "game/support/callback.h"

namespace tempest::game {

class GameStateManager {
 public:
  GameState gameState = GameState::NullState;
  GameState lastGameState = GameState::NullState;
  /// Raised after every SetGameState; handlers read the two fields.
  Callback OnStateChange;

  /// Remembers the current state as the last one, takes the new one and raises OnStateChange.
  void SetGameState(GameState newGameState);

  /// A manager shared by the whole run, made on first use (the match controller keeps its own).
  static GameStateManager& Instance();
};

}  // namespace tempest::game
