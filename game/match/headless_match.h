#pragma once
// A whole match without a window: the fight scene with the player's side played by the
// FightBot and the enemy by its AI, until the match is over or the time runs out.
#include <cstdint>
#include <string>

#include "game/match/fight_launcher.h"

namespace tempest::game {

struct MatchOutcome {
  /// "player", "enemy", or "none" when the time ran out first.
  std::string winner = "none";
  float playerHealth = 0.0f;
  float enemyHealth = 0.0f;
  double seconds = 0.0;
  long long frames = 0;

  /// {"winner":"player","playerHealth":…,"enemyHealth":…,"seconds":…,"frames":…}
  std::string ToJson() const;
};

/// How the fight in the current world stands after `frames` ticks (replays and scripted runs
/// print the same line as the headless match).
MatchOutcome ReadMatchOutcome(long long frames);

/// Plays the fight opened in `host` (headless, OpenFight) with the bot deciding by `seed`,
/// for at most `maxSeconds` of ticks.
MatchOutcome PlayHeadlessMatch(engine::EngineHost& host, double maxSeconds, std::uint64_t seed);

}  // namespace tempest::game
