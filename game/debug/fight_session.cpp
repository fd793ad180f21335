/*
 * Opens one fight, runs it and gathers the result. Open must come first: it loads the scripts,
 * opens the trace, picks the input source, starts the fight and adds the monitor and recorder. Run
 * then chooses a loop for a replay, a scripted run, a headless match or a window, and in all but
 * the headless match AfterTick decides after each tick whether to go on. The monitor's tick count
 * drives the scripts and ends up in the result.
 */
#include "game/debug/fight_session.h"

#include <charconv>

#include "engine/content/asset_cache.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/replay/input_script.h"
#include "engine/replay/replay.h"
#include "engine/replay/replay_library.h"
#include "engine/replay/replay_recorder.h"
#include "engine/replay/run_monitor.h"
#include "engine/replay/script_player.h"
#include "engine/replay/takeover_input.h"
#include "engine/replay/trace_writer.h"
#include "engine/replay/world_hash.h"
#include "game/data/asset_paths.h"
#include "game/data/game_setting_config.h"
#include "game/debug/enemy_seat.h"
#include "game/debug/fight_hash.h"
#include "game/debug/fight_trace.h"
#include "game/match/fight_bot.h"
#include "game/match/game_controller.h"

namespace tempest::game {

void RegisterFightDebug() {
  RegisterFightHash();
  RegisterFightTrace();
}

// The reverse of Header, except that the seed and picture size stay with the replay. Values gather
// in a local, so `out` is untouched on failure.
bool FightFromReplay(const engine::Replay& replay, FightOptions& out, std::string& error) {
  FightOptions f;
  f.player = std::string(replay.Setup("player"));
  f.enemy = std::string(replay.Setup("enemy"));
  if (f.player.empty() || f.enemy.empty()) {
    error = "the replay's fight set-up is incomplete";
    return false;
  }
  const std::string stage(replay.Setup("stage", "0"));
  const char* end = stage.data() + stage.size();
  // The whole text must be a number: "3" is read as 3, while "3a" stops at the "a" and is refused,
  // as is an empty text.
  if (const auto read = std::from_chars(stage.data(), end, f.stage); read.ec != std::errc() || read.ptr != end) {
    error = "the replay's stage \"" + stage + "\" is not a stage number";
    return false;
  }
  // A set-up without a level leaves f.level unset, which Open later fills from the settings.
  if (const std::string_view level = replay.Setup("level"); !level.empty()) {
    f.level = engine::EnumFromString<BotLevel>(level);
    if (!f.level) {
      error = "the replay's level \"" + std::string(level) + "\" is unknown";
      return false;
    }
  }
  const auto mode = engine::EnumFromString<GameMode>(replay.Setup("mode", "SOLO"));
  if (!mode) {
    error = "the replay's mode \"" + std::string(replay.Setup("mode")) + "\" is unknown";
    return false;
  }
  f.mode = *mode;
  out = std::move(f);
  return true;
}

FightSession::FightSession(engine::EngineHost& host) : host_(host) { RegisterFightDebug(); }

// Defaulted here, where the types behind the unique_ptr members are complete; the header merely
// declares them.
FightSession::~FightSession() = default;

engine::ScriptedInput& FightSession::TakeOverInput() {
  if (!input_) input_ = &engine::TakeoverInput::Install(host_.input());
  return *input_;
}

engine::Replay FightSession::Header() const {
  engine::Replay r;
  r.seed = options_.seed;
  const FightOptions& f = options_.fight;
  r.SetSetup("player", f.player);
  r.SetSetup("enemy", f.enemy);
  r.SetSetup("stage", std::to_string(f.stage));
  if (f.level) r.SetSetup("level", std::string(engine::EnumToString(*f.level)));
  r.SetSetup("mode", std::string(engine::EnumToString(f.mode)));
  r.pictureWidth = static_cast<std::uint16_t>(engine::Screen::width());
  r.pictureHeight = static_cast<std::uint16_t>(engine::Screen::height());
  return r;
}

bool FightSession::Open(const FightRunOptions& options, std::string& error) {
  options_ = options;
  engine::InputScript script, enemyScript;
  // Scripts and the trace file are dealt with before OpenFight, so a bad one fails without a fight
  // being started.
  if (!options_.scriptPath.empty() && !engine::LoadInputScript(options_.scriptPath, script, error)) return false;
  if (!options_.enemyScriptPath.empty() && (!engine::LoadInputScript(options_.enemyScriptPath, enemyScript, error) ||
                                            !EnemySeat::CheckScript(enemyScript, error)))
    return false;
  if (!options_.tracePath.empty()) {
    trace_ = std::make_unique<engine::TraceWriter>();
    if (!trace_->Open(options_.tracePath, options_.traceEvery, error)) return false;
  }
  const engine::Replay* replay = options_.replay;
  // The player's script takes the devices over; the enemy's leaves them to the player.
  if (replay || !options_.scriptPath.empty()) TakeOverInput();
  // Headless, the UI is laid out for the picture the replay was recorded in; a window keeps its own.
  if (replay && !host_.windowed()) engine::Screen::SetSize(replay->pictureWidth, replay->pictureHeight);
  if (!OpenFight(options_.fight, host_, error)) return false;
  // The replay names the difficulty in effect even when none was asked for: the settings asset
  // keeps the last one chosen, which another run may not share.
  if (!options_.fight.level)
    if (const auto* settings = engine::AssetCache::Shared().Get<GameSettingConfig>(asset_paths::kGameSetting))
      options_.fight.level = settings->botLevel;
  engine::World& world = host_.world();
  monitor_ = &world.AddSystem<engine::RunMonitor>(world);
  monitor_->SetTrace(trace_.get());
  monitor_->HashAfter(options_.hashTicks);
  // A replay run gets no recorder, so it stores nothing even with `record` set. Header is called
  // this late so that it includes the level filled in above.
  if (replay)
    engine::QueueReplay(*replay, *input_);
  else if (options_.record && options_.enemyScriptPath.empty())
    recorder_ = &world.AddSystem<engine::ReplayRecorder>(world, host_.input().state(), Header());
  else if (options_.record)
    engine::Log("Replay: none kept, since the enemy's side follows a script the replay does not hold");
  // input_ is set by now, since a script path made TakeOverInput run above.
  if (!options_.scriptPath.empty())
    script_ = std::make_unique<engine::ScriptPlayer>(std::move(script), world, *input_, &host_.renderer());
  if (!options_.enemyScriptPath.empty()) OpenEnemyScript(std::move(enemyScript));
  return true;
}

void FightSession::OpenEnemyScript(engine::InputScript script) {
  engine::World& world = host_.world();
  EnemySeat& seat = world.AddSystem<EnemySeat>(host_.input().state());
  enemyScript_ =
      std::make_unique<engine::ScriptPlayer>(std::move(script), world, seat.input(), &host_.renderer(), seat.Seat());
  // The bot plays through the devices' scripted input, not the seat's, so the two sides stay
  // apart; without a scripted input no bot is made.
  if (options_.scriptPath.empty() && !host_.windowed())
    if (engine::ScriptedInput* devices = host_.input().scripted())
      bot_ = std::make_unique<FightBot>(*devices, options_.seed);
}

// A side without a script counts as ready. If the player's script has stopped, the enemy's is not
// prepared for that tick.
bool FightSession::PrepareScripts(std::uint32_t ticksRun) {
  return (!script_ || script_->Prepare(ticksRun)) && (!enemyScript_ || enemyScript_->Prepare(ticksRun));
}

bool FightSession::ScriptsFinished() const {
  return (!script_ || script_->finished()) && (!enemyScript_ || enemyScript_->finished());
}

// Returning false ends the loop. The bot ticks last, so it queues nothing once the run is over.
// Stop is reached again on each tick that still finds the game over, so it has to bear repeated
// calls.
bool FightSession::AfterTick(long long ticksRun) {
  const GameController* gc = GameController::Instance.get();
  const bool gameOver = gc && gc->state() == GameState::GameOver;
  // A replay holds the match: its recording ends at game over, and so does its playback.
  if (gameOver && recorder_) recorder_->Stop();
  if (gameOver && options_.replay) return false;
  if (!PrepareScripts(static_cast<std::uint32_t>(ticksRun))) return false;
  // Headless there is nobody to close a window: the match's end is the run's end once the
  // scripts have nothing more to do (a script may go on to tap the result panel).
  if (!host_.windowed() && gameOver && ScriptsFinished()) return false;
  if (bot_) bot_->Tick();
  return true;
}

FightRunResult FightSession::Run() {
  FightRunResult result;
  engine::EngineHost::LoopOptions loop = options_.loop;
  const engine::Replay* replay = options_.replay;
  if (replay) {
    loop.maxTicks = replay->ticks;
    loop.afterTick = [this] { return AfterTick(monitor_->ticks()); };
    // A limit of 0 counts as "none set" in the scripted branch below, so a replay without ticks
    // skips the loop instead of passing 0.
    if (replay->ticks > 0) host_.Run(loop);
  } else if (scripted()) {
    // Seconds become ticks at 60 a second: the default 120.0 gives 7200. A limit set by the caller
    // wins.
    if (!host_.windowed() && loop.maxTicks == 0) loop.maxTicks = static_cast<long long>(options_.maxSeconds * 60.0);
    // Steps due before the first tick are queued here, as AfterTick first runs once a tick is
    // done. If a script stops at once, the loop is skipped and the result describes zero ticks.
    if (PrepareScripts(0)) {
      // The caller's callback is moved out before its slot is overwritten, then chained: it runs
      // only if AfterTick wants to go on, and an empty one is skipped because calling it would
      // throw.
      auto next = std::move(loop.afterTick);
      loop.afterTick = [this, next = std::move(next)] {
        return AfterTick(monitor_->ticks()) && (!next || next());
      };
      host_.Run(loop);
    }
  } else if (!host_.windowed()) {
    PlayHeadlessMatch(host_, options_.maxSeconds, options_.seed);
  } else {
    auto next = std::move(loop.afterTick);
    loop.afterTick = [this, next = std::move(next)] { return AfterTick(monitor_->ticks()) && (!next || next()); };
    host_.Run(loop);
  }
  engine::World& world = host_.world();
  result.ticks = monitor_->ticks();
  result.outcome = ReadMatchOutcome(result.ticks);
  result.endHash = engine::WorldHash(world);
  result.hashes = monitor_->hashes();
  // A recorded hash of 0 stands for "nothing to compare" and passes as a match.
  if (replay) result.matchedReplay = replay->endHash == 0 || replay->endHash == result.endHash;
  // A run that ended before its first tick stores no replay, so replayPath stays empty.
  if (recorder_ && result.ticks > 0) result.replayPath = engine::ReplayLibrary::Store(recorder_->Finish());
  if (trace_ && !trace_->Close()) engine::Log("Trace: " + options_.tracePath + " is incomplete");
  result.scriptErrors = (script_ ? script_->errors() : 0) + (enemyScript_ ? enemyScript_->errors() : 0);
  return result;
}

}  // namespace tempest::game
