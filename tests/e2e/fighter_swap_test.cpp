// Swapping the player's fighter (Up) in the middle of a fight, as a player trying the roster
// does: the new fighter is whole the tick it appears, a hit-stop its predecessor started ends
// with it, and the touch buttons drive the new fighter once per tap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

// The script holds right, holds the attack (a blow lands at tick 194 and starts a hit-stop),
// taps Up at tick 196 while the stop holds, then taps the jump button twice, 0.2 s apart.
std::vector<nlohmann::json> SwapFightTrace() {
  const fs::path trace = fs::temp_directory_path() / ("tempest-swap-" + std::to_string(::getpid()) + ".jsonl");
  const e2e::ProgramResult r = e2e::RunProgram(
      {"--headless", "--fight", "Tarvo", "Tarvo", "--mode", "training", "--seed", "3", "--no-record", "--script",
       TEMPEST_SOURCE_DIR "/tests/e2e/scripts/swap_in_hit_stop.json", "--trace", trace.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::vector<nlohmann::json> lines;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  fs::remove(trace);
  return lines;
}

TEST(FighterSwap, TheNewFighterIsWholeTimeRunsAgainAndOneTapIsOneJump) {
  const std::vector<nlohmann::json> trace = SwapFightTrace();
  ASSERT_GT(trace.size(), 600u);
  auto player = [&](int tick) { return trace[static_cast<std::size_t>(tick - 1)]["fighters"][0]; };
  ASSERT_EQ(player(196)["name"], "Tarvo");
  ASSERT_LT(trace[195]["timeScale"].get<float>(), 1.0f);  // the hit-stop holds at the swap
  const nlohmann::json swapped = player(197);
  EXPECT_EQ(swapped["name"], "Semrik");
  EXPECT_GT(swapped["health"].get<float>(), 0.0f);
  EXPECT_GT(swapped["stamina"].get<float>(), 0.0f);
  EXPECT_NE(swapped["animation"], "");
  // The hit-stop ended with the fighter that started it.
  for (int tick = 200; tick <= 520; tick += 40) EXPECT_EQ(trace[static_cast<std::size_t>(tick - 1)]["timeScale"], 1) << tick;
  // Two taps, two jumps: the second lifts the fighter well above a single jump's 2.2 m.
  float peak = 0.0f;
  for (int tick = 540; tick <= 650; ++tick) peak = std::max(peak, player(tick)["position"][1].get<float>());
  EXPECT_GT(peak, 3.0f);
}

}  // namespace
}  // namespace tempest
