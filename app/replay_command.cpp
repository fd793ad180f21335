/*
 * Plays a recorded fight back and checks it, and lends its trace, hash and recording options to
 * ordinary fights. For a playback the order is Load, Configure, host creation, then Run, because
 * the later steps read the replay and fight that Load fills in. An ordinary fight uses only Apply
 * before it opens and Report after it ends.
 */
#include "app/replay_command.h"

#include <cstdint>
#include <cstdio>

#include "app/cli_checks.h"
#include "engine/core/log.h"
#include "engine/replay/world_hash.h"
#include "engine/storage/settings_store.h"

namespace tempest::app {
namespace {

// The hash is printed as a string: JSON readers that hold numbers as doubles are exact only up to
// 2^53.
void PrintHash(std::uint32_t tick, std::uint64_t hash) {
  std::printf("{\"tick\":%u,\"worldHash\":\"%s\"}\n", tick, engine::HashText(hash).c_str());
}

}  // namespace

ReplayCommand::ReplayCommand(CLI::App& app) {
  app.add_option("--replay", replayPath_, "Play a recorded fight back and print its result and world hash")
      ->type_name("FILE");
  app.add_option("--trace", tracePath_, "Write one JSON line of the fight's state per tick into FILE")
      ->type_name("FILE");
  app.add_option("--trace-every", traceEvery_, "Trace every N ticks (default 1)")->check(WholeNumber(1LL, INT32_MAX));
  // The upper bound matches the 32-bit elements of `hashTicks_`.
  app.add_option("--hash-at", hashTicks_, "Print the world hash after these ticks")
      ->type_name("TICK")
      ->check(WholeNumber(0LL, UINT32_MAX));
  app.add_flag("--hash", endHash_, "Print the world hash at the end of the fight");
  app.add_flag("--no-record", noRecord_, "Keep no replay of this fight");
}

bool ReplayCommand::Load() {
  std::string error;
  // The fight is taken from the replay only once the file has loaded, and `error` holds the
  // message of whichever step failed.
  if (!engine::LoadReplayFile(replayPath_, replay_, error) || !game::FightFromReplay(replay_, fight_, error)) {
    std::fprintf(stderr, "Cannot play the replay: %s\n", error.c_str());
    return false;
  }
  return true;
}

void ReplayCommand::Configure(engine::EngineHostOptions& options) const {
  // Replaces the seed from the command line, so --seed has no effect on a playback.
  options.seed = replay_.seed;
  options.artAhead = game::FightSceneArt(fight_);
}

void ReplayCommand::Apply(game::FightRunOptions& run) const {
  run.tracePath = tracePath_;
  run.traceEvery = traceEvery_;
  run.hashTicks = hashTicks_;
  run.record = !noRecord_;
}

void ReplayCommand::Report(const game::FightRunResult& result) const {
  for (const auto& [tick, hash] : result.hashes) PrintHash(tick, hash);
  // A playback prints its end hash even without --hash.
  if (endHash_ || Wanted()) PrintHash(static_cast<std::uint32_t>(result.ticks), result.endHash);
  if (!result.replayPath.empty()) engine::Log("Replay kept: " + result.replayPath);
}

int ReplayCommand::Run(engine::EngineHost& host, engine::EngineHost::LoopOptions loop) const {
  game::FightRunOptions run;
  run.fight = fight_;
  run.seed = replay_.seed;
  run.replay = &replay_;
  run.loop = std::move(loop);
  Apply(run);
  // Must follow Apply, which turns recording on unless --no-record was given.
  run.record = false;
  // The games a replay holds were counted when they were played: a playback reads the player's
  // settings as they are and writes none of them.
  engine::SetSettings(engine::Settings().ScratchCopy());
  game::FightSession session(host);
  std::string error;
  if (!session.Open(run, error)) {
    std::fprintf(stderr, "Cannot play the replay: %s\n", error.c_str());
    return 2;
  }
  const game::FightRunResult result = session.Run();
  std::printf("%s\n", result.outcome.ToJson().c_str());
  Report(result);
  // Tested before the world check, so a playback that ends after 600 of 3600 ticks is reported as
  // cut short and not as a mismatch. Both cases exit with 4, while a replay that cannot open gives
  // 2.
  if (result.ticks < replay_.ticks) {
    std::fprintf(stderr, "The replay stopped after %lld of its %u ticks.\n", result.ticks, replay_.ticks);
    return 4;
  }
  if (!result.matchedReplay) {
    std::fprintf(stderr, "The replay ended on another world (hash %s) than it recorded (%s).\n",
                 engine::HashText(result.endHash).c_str(), engine::HashText(replay_.endHash).c_str());
    return 4;
  }
  return 0;
}

}  // namespace tempest::app
