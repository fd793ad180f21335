#pragma once
// ReplayCommand: the command line's checks on a fight. `--replay FILE [--headless]` plays a
// recorded fight back and prints its result line and world hash; `--trace FILE
// [--trace-every N]` writes a JSON line per tick; `--hash-at TICK` and `--hash` print the world
// hash after a tick and at the end. Every fight keeps a replay in the replays folder unless
// `--no-record` is given.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/host/engine_host.h"
#include "engine/replay/replay.h"
#include "game/debug/fight_session.h"

namespace tempest::app {

class ReplayCommand {
 public:
  /// Adds the options to `app`.
  explicit ReplayCommand(CLI::App& app);

  /// True when --replay was given.
  bool Wanted() const { return !replayPath_.empty(); }
  /// Reads the replay file and its fight; false (said on stderr) when it is refused.
  bool Load();
  /// The replay's seed and fighters' art, before the host is made.
  void Configure(engine::EngineHostOptions& options) const;
  /// Plays the loaded replay in `host`; prints the result line and the world hash. Exit code.
  int Run(engine::EngineHost& host, engine::EngineHost::LoopOptions loop) const;

  /// Adds the trace, hash ticks and recording choice to a fight's run.
  void Apply(game::FightRunOptions& run) const;
  /// Prints the asked-for hash lines and notes where the replay went.
  void Report(const game::FightRunResult& result) const;

 private:
  std::string replayPath_;
  engine::Replay replay_;
  game::FightOptions fight_;
  std::string tracePath_;
  int traceEvery_ = 1;
  std::vector<std::uint32_t> hashTicks_;
  bool endHash_ = false;
  bool noRecord_ = false;
};

}  // namespace tempest::app
