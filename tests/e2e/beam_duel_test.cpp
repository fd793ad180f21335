// Two Semriks cast their beams on the same tick, the player's side tapping attack through the
// lock: headless, the trace shows both beams growing, the lock, the enemy's beam shrinking to
// its end while the player's grows on to the enemy, and the same scripts give the same world
// twice; in a window the lock shows its two beams and the struggle meter over the clash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kDuelScripts = TEMPEST_SOURCE_DIR "/tests/e2e/scripts/";

e2e::ProgramResult BeamDuelRun(const fs::path& trace) {
  return e2e::RunProgram({"--headless", "--fight", "semrik", "semrik", "--seed", "3", "--no-record", "--script",
                          kDuelScripts + "beam_duel.json", "--enemy-script", kDuelScripts + "beam_duel_enemy.json", "--trace",
                          trace.string(), "--hash"});
}

// The beam of `side` in a traced tick, or null.
const json* BeamOf(const json& tick, const char* side) {
  for (const json& s : tick["skills"])
    if (s["type"] == "KelmoSkillObject" && s["side"] == side) return &s;
  return nullptr;
}

TEST(BeamDuel, BothBeamsLockTheTappedOneWinsAndGrowsOnAndTheFightReplaysTheSame) {
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-beams-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const e2e::ProgramResult first = BeamDuelRun(dir / "first.jsonl");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  enum Stage { BOTH_GROWING, LOCKED, ENEMY_SHRINKING, ENEMY_GONE, PLAYER_GROWING_ON };
  int stage = BOTH_GROWING;
  bool sawBoth = false;
  float lastEnemySize = 0.0f, lastPlayerSize = 0.0f;
  std::ifstream in(dir / "first.jsonl");
  for (std::string line; std::getline(in, line);) {
    const json tick = json::parse(line);
    const json* mine = BeamOf(tick, "PLAYER");
    const json* theirs = BeamOf(tick, "ENEMY");
    sawBoth = sawBoth || (mine && theirs && !(*mine)["locked"].get<bool>());
    if (stage == BOTH_GROWING && mine && theirs && (*mine)["locked"] && (*theirs)["locked"]) stage = LOCKED;
    if (stage == LOCKED && theirs && (*theirs)["size"].get<float>() < lastEnemySize) stage = ENEMY_SHRINKING;
    if (stage == ENEMY_SHRINKING && mine && !theirs) stage = ENEMY_GONE;
    if (stage == ENEMY_GONE && mine && !(*mine)["locked"] && (*mine)["size"].get<float>() > lastPlayerSize + 0.1f)
      stage = PLAYER_GROWING_ON;
    if (theirs) lastEnemySize = (*theirs)["size"].get<float>();
    if (mine && stage != ENEMY_GONE) lastPlayerSize = (*mine)["size"].get<float>();
  }
  EXPECT_TRUE(sawBoth);
  EXPECT_EQ(stage, PLAYER_GROWING_ON);

  const e2e::ProgramResult again = BeamDuelRun(dir / "again.jsonl");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const auto hash = [](const std::string& out) { return out.substr(out.find("{\"tick\"")); };
  EXPECT_EQ(hash(again.output), hash(first.output));
  fs::remove_all(dir);
}

TEST(BeamDuel, AWindowShowsTheLockedBeamsAndTheMeterOverTheClash) {
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-beamshot-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path png = dir / "lock.png";
  json script = json::parse(std::ifstream(kDuelScripts + "beam_duel.json"));
  json& steps = script["steps"];
  steps.erase(steps.end() - 1);  // the stop
  steps.push_back({{"at", 8.75}, {"do", "screenshot"}, {"file", png.string()}});
  steps.push_back({{"at", 8.8}, {"do", "stop"}});
  std::ofstream(dir / "shot.json") << script.dump();
  bool xvfb = false;
  const e2e::ProgramResult r = e2e::RunProgramUnderXvfb(
      {"--fight", "semrik", "semrik", "--seed", "3", "--no-record", "--data-dir", dir.string(), "--script",
       (dir / "shot.json").string(), "--enemy-script", kDuelScripts + "beam_duel_enemy.json"},
      xvfb);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const e2e::PngImage shot = e2e::ReadPng(png.string());
  ASSERT_TRUE(shot.ok()) << r.output;
  const int w = shot.width, h = shot.height;
  // The beams' white-hot cores along the hands' height, on both halves of the picture.
  const int beamTop = h * 64 / 100, beamBottom = h * 73 / 100;
  EXPECT_GT(shot.CountNear(w / 4, beamTop, w / 2, beamBottom, 0xfbf6ff, 12), 200);
  EXPECT_GT(shot.CountNear(w / 2, beamTop, w * 3 / 4, beamBottom, 0xfbf6ff, 12), 200);
  // Over the clash, the meter's blue share (the player's) and red share (the enemy's).
  const int meterTop = h * 50 / 100, meterBottom = h * 60 / 100;
  EXPECT_GT(shot.CountNear(w / 3, meterTop, w * 2 / 3, meterBottom, 0x3783da, 40), 100);
  EXPECT_GT(shot.CountNear(w / 3, meterTop, w * 2 / 3, meterBottom, 0xda4237, 40), 100);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest
