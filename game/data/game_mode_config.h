#pragma once
// GameModeConfig: the shared game-mode asset the menus write and the fight scene reads.
#include "engine/content/field_visitor.h"
#include "game/data/game_mode.h"

namespace tempest::game {

class GameModeConfig : public engine::DataAssetOf<GameModeConfig> {
 public:
  static constexpr const char* kTypeName = "GameModeConfig";
  /// The shipped asset every scene shares.
  static constexpr const char* kPath = "data/match/game_mode_config.json";
  GameMode gameMode = GameMode::SOLO;

  /// True in the test mode (skills without cooldown, control from wake).
  bool IsTestMode() const { return gameMode == GameMode::TESTTING; }
  void VisitFields(engine::FieldVisitor& v) override { v.Field("gameMode", gameMode); }
};

}  // namespace tempest::game
