// The same seed and the same inputs on the same ticks give the same world: in this process and
// in the real program, headless and in a window, in this build and in a sanitizer build, and
// when a recorded fight is played back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/replay/world_hash.h"
#include "game/debug/fight_session.h"
#include "game/game_content.h"
#include "tests/e2e/replay_support.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

const std::string kScript = TEMPEST_SOURCE_DIR "/tests/e2e/scripts/fight_rush.json";

fs::path TempDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::vector<std::string> ScriptedFight(const fs::path& dataDir) {
  return {"--fight", "Tarvo", "Tarvo", "--level", "NORMAL", "--seed", "5", "--script", kScript, "--hash-at", "600", "--hash",
          "--no-record", "--data-dir", dataDir.string()};
}

// One scripted fight in a host of its own in this process.
game::FightRunResult ScriptedFightHere() {
  engine::EngineHostOptions options;
  options.seed = 5;
  options.registerContent = game::RegisterGameContent;
  engine::EngineHost host(options);
  game::FightSession session(host);
  game::FightRunOptions run;
  run.fight.level = game::BotLevel::NORMAL;  // the settings asset keeps an earlier test's choice
  run.seed = 5;
  run.scriptPath = kScript;
  run.hashTicks = {600};
  run.record = false;
  std::string error;
  EXPECT_TRUE(session.Open(run, error)) << error;
  return session.Run();
}

TEST(ReplayDeterminism, AScriptedFightEndsTheSameTwiceInThisProcessAndInTheProgram) {
  engine::LogRing::SetEcho(false);
  const game::FightRunResult here = ScriptedFightHere();
  const game::FightRunResult again = ScriptedFightHere();
  ASSERT_EQ(here.hashes.size(), 1u);
  EXPECT_EQ(again.hashes, here.hashes) << "tick 600";
  EXPECT_EQ(again.endHash, here.endHash);
  EXPECT_EQ(again.ticks, here.ticks);
  engine::LogRing::SetEcho(true);
  const fs::path dir = TempDir("scripted");
  std::vector<std::string> args = ScriptedFight(dir);
  args.insert(args.begin(), "--headless");
  const e2e::ProgramResult r = e2e::RunProgram(args);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  e2e::RunLines there = e2e::ReadRunLines(r.output);
  EXPECT_EQ(there.hashes[600], engine::HashText(here.hashes[0].second)) << r.output;
  EXPECT_EQ(there.hashes[here.ticks], engine::HashText(here.endHash)) << r.output;
  EXPECT_EQ(there.result, here.outcome.ToJson());
  fs::remove_all(dir);
}

TEST(ReplayDeterminism, ARecordedHeadlessMatchReplaysToItsLineAndHashHeadlessAndInAWindow) {
  const fs::path dir = TempDir("replay");
  // The bot's match, cut at 8 s so the window's real-time playback stays short.
  const e2e::ProgramResult match = e2e::RunProgram(
      {"--headless", "--fight", "Tarvo", "Tarvo", "--seed", "21", "--max-seconds", "8", "--hash", "--data-dir", dir.string()});
  ASSERT_EQ(match.exitCode, 0) << match.output;
  const e2e::RunLines recorded = e2e::ReadRunLines(match.output);
  ASSERT_FALSE(recorded.result.empty()) << match.output;
  ASSERT_EQ(recorded.hashes.size(), 1u) << match.output;
  const std::vector<fs::path> kept = e2e::KeptReplays(dir);
  ASSERT_EQ(kept.size(), 1u);

  const e2e::ProgramResult headless =
      e2e::RunProgram({"--headless", "--replay", kept[0].string(), "--data-dir", dir.string()});
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
  const e2e::RunLines played = e2e::ReadRunLines(headless.output);
  EXPECT_EQ(played.result, recorded.result);
  EXPECT_EQ(played.hashes, recorded.hashes);
  EXPECT_EQ(e2e::KeptReplays(dir).size(), 1u) << "a playback keeps no replay";

  bool xvfb = false;
  const e2e::ProgramResult window =
      e2e::RunProgramUnderXvfb({"--replay", kept[0].string(), "--no-vsync", "--data-dir", dir.string()}, xvfb);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  EXPECT_EQ(window.exitCode, 0) << window.output;
  const e2e::RunLines windowed = e2e::ReadRunLines(window.output);
  EXPECT_EQ(windowed.result, recorded.result) << window.output;
  EXPECT_EQ(windowed.hashes, recorded.hashes) << "a window plays the same ticks as a headless run";
  fs::remove_all(dir);
}

TEST(ReplayDeterminism, AScriptDrivesAWindowAsItDrivesAHeadlessRun) {
  const fs::path dir = TempDir("window");
  std::vector<std::string> args = ScriptedFight(dir);
  args.insert(args.end(), {"--frames", "480"});
  std::vector<std::string> headlessArgs = args;
  headlessArgs.insert(headlessArgs.begin(), "--headless");
  const e2e::ProgramResult headless = e2e::RunProgram(headlessArgs);
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  args.push_back("--no-vsync");
  bool xvfb = false;
  const e2e::ProgramResult window = e2e::RunProgramUnderXvfb(args, xvfb);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  EXPECT_EQ(window.exitCode, 0) << window.output;
  const e2e::RunLines a = e2e::ReadRunLines(headless.output), b = e2e::ReadRunLines(window.output);
  ASSERT_EQ(a.hashes.size(), 1u) << headless.output;  // the end only: 480 ticks come before 600
  EXPECT_EQ(b.hashes, a.hashes) << window.output;
  fs::remove_all(dir);
}

// A sanitizer build (ASan/UBSan) must reach the same worlds: reading freed or uninitialised
// memory tends to show as a different hash there. ./test builds build-asan/ before the suite
// where it runs the sanitizer suite (tools/checks.sh); by hand:
//   cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTEMPEST_SANITIZE=ON
//   cmake --build build-asan --target tempest
// (or point TEMPEST_SANITIZER_BINARY at one).
TEST(ReplayDeterminism, ASanitizerBuildReachesTheSameHashes) {
  const char* env = std::getenv("TEMPEST_SANITIZER_BINARY");
  const fs::path sanitized = env ? fs::path(env) : fs::path(TEMPEST_SOURCE_DIR) / "build-asan" / "tempest";
  std::error_code ec;
  if (!fs::exists(sanitized, ec)) GTEST_SKIP() << "no sanitizer build of the program at " << sanitized;
  if (fs::last_write_time(sanitized, ec) < fs::last_write_time(TEMPEST_BINARY, ec))
    GTEST_SKIP() << sanitized << " is older than this build; rebuild it to compare";
  const fs::path dir = TempDir("sanitizer");
  std::vector<std::string> args = ScriptedFight(dir);
  args.insert(args.begin(), "--headless");
  const e2e::ProgramResult optimised = e2e::RunProgram(args);
  const e2e::ProgramResult checked = e2e::RunBinary(sanitized.string(), args, 280);
  ASSERT_EQ(optimised.exitCode, 0) << optimised.output;
  ASSERT_EQ(checked.exitCode, 0) << checked.output;
  const e2e::RunLines a = e2e::ReadRunLines(optimised.output), b = e2e::ReadRunLines(checked.output);
  ASSERT_EQ(a.hashes.size(), 2u) << optimised.output;
  EXPECT_EQ(b.hashes, a.hashes) << checked.output;
  EXPECT_EQ(b.result, a.result);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest
