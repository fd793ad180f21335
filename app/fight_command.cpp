/*
 * Turns the fight options into a FightOptions and runs it through a FightSession. Parsing fills
 * the members first; Configure must then run before the host is made, and Run after. Both go
 * through Fight, so the art prepared ahead and the fight opened come from the same values.
 */
#include "app/fight_command.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/cli_checks.h"
#include "engine/content/asset_cache.h"
#include "engine/content/enum_names.h"
#include "game/debug/fight_session.h"
#include "game/match/fight_launcher.h"

namespace tempest::app {

FightCommand::FightCommand(CLI::App& app) {
  app.add_option("--fight", fight_, "Open a fight between two characters (ids as the character list names them)")
      ->expected(2)
      ->type_name("PLAYER ENEMY");
  app.add_option("--stage", stage_, "Stage of the fight, its position in the stage list")
      ->check(WholeNumber(0LL, INT32_MAX));
  app.add_option("--level", level_, "Difficulty of the computer's fighter")
      ->check(CLI::IsMember({"EASY", "NORMAL", "HARD"}, CLI::ignore_case));
  app.add_option("--mode", mode_, "solo, or training (health refills, the enemy stands)")
      ->check(CLI::IsMember({"solo", "training"}, CLI::ignore_case));
  // kMaxRunTicks is 5184000 ticks, which at 60 a second makes the limit 86400 seconds.
  app.add_option("--max-seconds", maxSeconds_, "Headless fight: stop after this many seconds")
      ->check(Seconds(static_cast<double>(kMaxRunTicks) / 60.0));
  app.add_option("--script", script_, "Drive the player's side from this JSON input script");
  app.add_option("--enemy-script", enemyScript_,
                 "Drive the enemy's side from this JSON input script (keys, controls, stick) instead of its AI");
}

bool FightCommand::Wanted() const { return !fight_.empty(); }

void FightCommand::Configure(engine::EngineHostOptions& options) const {
  if (Wanted()) options.artAhead = game::FightSceneArt(Fight());
}

// Also works without --fight: the fighters then keep their defaults, and Level can still read the
// level. An absent --level leaves `level` as FightOptions sets it, which the balance command takes
// as every level when it is empty.
game::FightOptions FightCommand::Fight() const {
  game::FightOptions fight;
  if (fight_.size() == 2) {
    fight.player = fight_[0];
    fight.enemy = fight_[1];
  }
  fight.stage = stage_;
  if (!level_.empty())
    if (auto level = engine::EnumValueOf(EnumNames(game::BotLevel{}), level_, true))
      fight.level = static_cast<game::BotLevel>(*level);
  // A lookup that finds nothing compares unequal to TRAINING, so the mode falls back to SOLO.
  fight.mode = engine::EnumValueOf(EnumNames(game::GameMode{}), mode_, true) == static_cast<int>(game::GameMode::TRAINING)
                   ? game::GameMode::TRAINING
                   : game::GameMode::SOLO;
  return fight;
}

int FightCommand::Run(engine::EngineHost& host, bool headless, std::uint64_t seed,
                      engine::EngineHost::LoopOptions loop, const ReplayCommand& checks) const {
  game::FightRunOptions run;
  run.fight = Fight();
  run.seed = seed;
  // A value such as 0.001 passes the option's check but is raised here to about 0.0167.
  run.maxSeconds = std::max(maxSeconds_, 1.0 / 60.0);  // at least one tick: none would mean no limit
  run.loop = std::move(loop);
  run.scriptPath = script_;
  run.enemyScriptPath = enemyScript_;
  // Trace, hash and recording choices go into `run` before Open receives it.
  checks.Apply(run);
  game::FightSession session(host);
  std::string error;
  if (!session.Open(run, error)) {
    std::fprintf(stderr, "Cannot open the fight: %s\n", error.c_str());
    return 2;
  }
  const game::FightRunResult result = session.Run();
  if (headless) std::printf("%s\n", result.outcome.ToJson().c_str());
  // Reported ahead of the script check, so the hash lines appear even when the exit code is 3.
  checks.Report(result);
  if (result.scriptErrors > 0) {
    std::fprintf(stderr, "%d script step(s) could not be carried out (see the log above).\n", result.scriptErrors);
    return 3;
  }
  return 0;
}

}  // namespace tempest::app
