#pragma once
// FightSession: one fight run with everything that makes it checkable from outside: its input
// recorded into a replay (kept in the replays folder), or a replay played back instead; the
// player's side, the enemy's side or both driven by input scripts; a trace line per tick; the
// world hash after chosen ticks and at the end. The app's --fight, --script, --enemy-script,
// --trace and --replay run through it, and so do the tests that compare runs.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/engine_host.h"
#include "game/match/fight_launcher.h"
#include "game/match/headless_match.h"

namespace tempest::engine {
class ReplayRecorder;
class RunMonitor;
class ScriptPlayer;
class ScriptedInput;
class TraceWriter;
struct InputScript;
struct Replay;
}  // namespace tempest::engine

namespace tempest::game {

class EnemySeat;
class FightBot;

struct FightRunOptions {
  FightOptions fight;
  /// The host's seed (the world's random source); the headless bot decides by it too.
  std::uint64_t seed = 1;
  /// A JSON input script (engine/replay/input_script.h) playing instead of the devices or the bot.
  std::string scriptPath;
  /// An input script playing the enemy's side in place of its AI (EnemySeat: keys, controls and
  /// the stick). Such a fight keeps no replay: the replay holds the devices' input only.
  std::string enemyScriptPath;
  /// Plays this replay's input back (its seed and fight must be the ones above); not owned.
  const engine::Replay* replay = nullptr;
  /// A trace file written every `traceEvery` ticks; empty for none.
  std::string tracePath;
  int traceEvery = 1;
  /// Ticks after which the world hash is noted.
  std::vector<std::uint32_t> hashTicks;
  /// Keep a replay of the fight in the replays folder (never while playing one back).
  bool record = true;
  /// Headless runs end by this many seconds of play at the latest.
  double maxSeconds = 120.0;
  /// Windowed and scripted runs: --frames and --screenshot.
  engine::EngineHost::LoopOptions loop;
};

struct FightRunResult {
  MatchOutcome outcome;
  long long ticks = 0;
  std::uint64_t endHash = 0;
  /// (tick, hash) for the asked-for ticks the run reached.
  std::vector<std::pair<std::uint32_t, std::uint64_t>> hashes;
  /// Where the replay was kept ("" when not recorded).
  std::string replayPath;
  /// Script steps (of both scripts) that could not be carried out.
  int scriptErrors = 0;
  /// A replay played back reached the recorded end hash (true when nothing was played back).
  bool matchedReplay = true;
};

class FightSession {
 public:
  explicit FightSession(engine::EngineHost& host);
  ~FightSession();
  FightSession(const FightSession&) = delete;
  FightSession& operator=(const FightSession&) = delete;

  /// Opens the fight with everything asked for; false with `error` on a bad script, trace
  /// file or fight. Call once, before any tick.
  bool Open(const FightRunOptions& options, std::string& error);
  /// Runs the fight to its end, then keeps the replay (which holds the match: it ends at game
  /// over, or after an hour of play) and closes the trace:
  ///  - a replay plays its recorded ticks, and stops at game over should that come first;
  ///  - a scripted run goes to a script's stop, the loop's limit or the window's close; headless
  ///    also to the end of the match once the scripts have nothing left to do (or maxSeconds),
  ///    the bot playing the player's side when only the enemy's is scripted;
  ///  - a headless run without a script is the bot's match; a window is played by hand.
  FightRunResult Run();

 private:
  bool scripted() const { return !options_.scriptPath.empty() || !options_.enemyScriptPath.empty(); }
  // The scripted input the run reads (a window's input is taken over on first use).
  engine::ScriptedInput& TakeOverInput();
  bool AfterTick(long long ticksRun);
  // Queues the steps due after `ticksRun` ticks; false once either script has stopped.
  bool PrepareScripts(std::uint32_t ticksRun);
  bool ScriptsFinished() const;
  // The enemy's side played from its script, and the bot on the player's when nobody else is.
  void OpenEnemyScript(engine::InputScript script);
  engine::Replay Header() const;

  engine::EngineHost& host_;
  FightRunOptions options_;
  engine::ScriptedInput* input_ = nullptr;
  std::unique_ptr<engine::ScriptPlayer> script_;
  std::unique_ptr<engine::ScriptPlayer> enemyScript_;
  std::unique_ptr<FightBot> bot_;
  std::unique_ptr<engine::TraceWriter> trace_;
  engine::ReplayRecorder* recorder_ = nullptr;
  engine::RunMonitor* monitor_ = nullptr;
};

/// The fight a replay recorded (its set-up: player, enemy, stage, level, mode); false with
/// `error` when the set-up is not one this program can open.
bool FightFromReplay(const engine::Replay& replay, FightOptions& out, std::string& error);

/// Adds the fight's state to world hashes and trace lines (both idempotent).
void RegisterFightDebug();

}  // namespace tempest::game
