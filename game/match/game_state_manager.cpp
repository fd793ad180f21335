/*
 * Stores old and new match state before raising OnStateChange, so handlers can compare the two.
 */
#include "game/match/game_state_manager.h"

namespace tempest::game {

void GameStateManager::SetGameState(GameState newGameState) {
  lastGameState = gameState;
  gameState = newGameState;
  OnStateChange.Invoke();
}

GameStateManager& GameStateManager::Instance() {
  static GameStateManager shared;
  return shared;
}

}  // namespace tempest::game
