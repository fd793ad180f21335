#pragma once
// FightCommand: the command line's fight. `--fight PLAYER ENEMY [--stage N] [--level L]
// [--mode solo|training]` opens that fight; a windowed run with no other command opens Tarvo
// against Tarvo. With --headless the player's side is played by the bot until the match ends
// (or --max-seconds pass) and one JSON line tells the outcome. `--script FILE` drives the player
// instead of the devices or the bot: a JSON input script (engine/replay/input_script.h);
// `--enemy-script FILE` drives the enemy's side with one instead of its AI. The fight runs
// through game::FightSession, which keeps its replay and writes the checks ReplayCommand asks
// for.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/replay_command.h"
#include "engine/host/engine_host.h"
#include "game/match/fight_launcher.h"

namespace tempest::app {

class FightCommand {
 public:
  /// Adds the fight's options to `app`.
  explicit FightCommand(CLI::App& app);

  /// True when this run is a fight: --fight was given (else the game opens on its main menu).
  bool Wanted() const;
  /// The --level asked for, if any (the balance simulator plays at it too).
  std::optional<game::BotLevel> Level() const { return Fight().level; }
  /// What the host needs before it is made: the fighters' art.
  void Configure(engine::EngineHostOptions& options) const;
  /// Runs the fight in `host` (headless: the whole match, printing its line). Returns the exit
  /// code; bad options print why and give 2.
  int Run(engine::EngineHost& host, bool headless, std::uint64_t seed, engine::EngineHost::LoopOptions loop,
          const ReplayCommand& checks) const;

 private:
  game::FightOptions Fight() const;

  std::vector<std::string> fight_;
  int stage_ = 0;
  std::string level_;
  std::string mode_ = "solo";
  double maxSeconds_ = 120.0;
  std::string script_;
  std::string enemyScript_;
};

}  // namespace tempest::app
