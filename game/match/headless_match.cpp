/*
 * Runs a fight without a window and reports how it ended. PlayHeadlessMatch lets the bot feed
 * scripted input after each tick until GameOver or the tick limit, then ReadMatchOutcome takes the
 * result from the shared health values and the controller's state.
 */
#include "game/match/headless_match.h"

#include <cstdio>

#include "engine/content/asset_cache.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "game/data/asset_paths.h"
#include "game/data/shared_values.h"
#include "game/match/fight_bot.h"
#include "game/match/game_controller.h"

namespace tempest::game {

std::string MatchOutcome::ToJson() const {
  char line[256];
  std::snprintf(line, sizeof line, "{\"winner\":\"%s\",\"playerHealth\":%.2f,\"enemyHealth\":%.2f,\"seconds\":%.2f,\"frames\":%lld}",
                winner.c_str(), static_cast<double>(playerHealth), static_cast<double>(enemyHealth), seconds, frames);
  return line;
}

MatchOutcome PlayHeadlessMatch(engine::EngineHost& host, double maxSeconds, std::uint64_t seed) {
  engine::ScriptedInput* input = host.input().scripted();
  // Without scripted input the bot has nothing to drive, so the default outcome comes back, with
  // winner "none".
  if (!input) return {};
  FightBot bot(*input, seed);
  engine::EngineHost::LoopOptions loop;
  // At 60 ticks a second, 90 seconds make 5400 ticks; a fraction is cut off.
  loop.maxTicks = static_cast<long long>(maxSeconds * 60.0);
  loop.afterTick = [&bot] {
    const GameController* gc = GameController::Instance.get();
    if (gc && gc->state() == GameState::GameOver) return false;
    bot.Tick();
    return true;
  };
  return ReadMatchOutcome(host.Run(loop));
}

MatchOutcome ReadMatchOutcome(long long frames) {
  MatchOutcome outcome;
  outcome.frames = frames;
  outcome.seconds = static_cast<double>(outcome.frames) / 60.0;
  engine::AssetCache& cache = engine::AssetCache::Shared();
  const FloatValue* player = cache.Get<FloatValue>(asset_paths::kPlayerHealth);
  const FloatValue* enemy = cache.Get<FloatValue>(asset_paths::kEnemyHealth);
  outcome.playerHealth = player ? player->value : 0.0f;
  outcome.enemyHealth = enemy ? enemy->value : 0.0f;
  const GameController* gc = GameController::Instance.get();
  // Before GameOver the winner stays "none". The player's health is tested first, so both fighters
  // at 0 counts as an enemy win.
  if (gc && gc->state() == GameState::GameOver)
    outcome.winner = outcome.playerHealth <= 0.0f ? "enemy" : "player";
  return outcome;
}

}  // namespace tempest::game
