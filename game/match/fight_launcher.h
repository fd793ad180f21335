#pragma once
// The fight as the command line opens it: which two characters, stage, difficulty and mode,
// written into the shared selection slots and mode holders the fight scene reads, then the
// fight scene itself, in a window or headless.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/engine_host.h"
#include "game/data/bot_level.h"
#include "game/data/game_mode.h"

namespace tempest::engine {
class AssetCache;
}

namespace tempest::game {

struct FightOptions {
  /// Character ids as the character list names them ("Tarvo"); case is ignored.
  std::string player = "Tarvo";
  std::string enemy = "Tarvo";
  /// Position in the stage list.
  int stage = 0;
  /// The difficulty; none keeps the one in the settings asset.
  std::optional<BotLevel> level;
  /// SOLO or TRAINING, written into both mode holders.
  GameMode mode = GameMode::SOLO;
};

/// Fills the selection slots, both game-mode holders and the difficulty from `options`. False,
/// with `error` set and nothing written, when a character or the stage is not in its list.
bool PrepareFight(const FightOptions& options, engine::AssetCache& cache, std::string& error);

/// The art names of the two fighters' looks (the characters' ids in lower case).
std::vector<std::string> FightArt(const FightOptions& options);
/// The art groups the fight's first frames show: the fighters', the HUD's (with the fighters'
/// portraits and the player's skill icons), the shared effects and the stage's.
std::vector<std::string> FightSceneArt(const FightOptions& options);

/// Makes the persistent managers when none runs yet (they load the store), prepares the fight,
/// starts painting the art it shows and loads the fight scene into `host`'s world
/// (in once the next tick has run); false, with `error` set, on bad options.
bool OpenFight(const FightOptions& options, engine::EngineHost& host, std::string& error);

}  // namespace tempest::game
