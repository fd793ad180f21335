#pragma once
// BalanceMatch: one headless match of the computer against itself, each side at a difficulty
// of its own, counting the skills each fighter cast and landed: what the balance simulator
// plays many of.
#include <array>
#include <cstdint>
#include <string>

#include "engine/host/engine_host.h"
#include "game/data/bot_level.h"
#include "game/match/headless_match.h"

namespace tempest::game {

struct BalanceMatchSetup {
  /// Character ids as the character list names them; the first plays the player's side.
  std::string player = "Tarvo";
  std::string enemy = "Tarvo";
  BotLevel playerLevel = BotLevel::NORMAL;
  BotLevel enemyLevel = BotLevel::NORMAL;
  int stage = 0;
  std::uint64_t seed = 1;
  /// The match ends undecided after this many seconds of play.
  double maxSeconds = 120.0;
};

/// What one fighter did with its three skill slots: casts, and casts that took the opponent's
/// health (by the skill's object or its own strike) before the fighter's next blow or within
/// kLandingSeconds.
struct SkillTally {
  static constexpr double kLandingSeconds = 3.0;
  std::array<int, 3> cast{};
  std::array<int, 3> landed{};
};

struct BalanceMatchResult {
  MatchOutcome outcome;
  /// The player's side, then the enemy's.
  std::array<SkillTally, 2> skills{};
};

/// Plays the match in `host` (a headless host made for the simulator; any number of matches in
/// turn). False, with `error` set, when the fight cannot open.
bool PlayBalanceMatch(engine::EngineHost& host, const BalanceMatchSetup& setup, BalanceMatchResult& result,
                      std::string& error);

}  // namespace tempest::game
