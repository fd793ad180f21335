// The real program with the enemy's side on an input script (--enemy-script) against a player
// who touches nothing, traced: the script dashes, walks, attacks and casts for the enemy, whose
// AI never runs, and the trace shows what a player would see of it: the dash's sound and ghost
// trail, the camera shaking on the blows, the player's bar falling, the enemy's skill-ready mark
// and the player's damage counter, and the result panel of a lost match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kScripts = TEMPEST_SOURCE_DIR "/tests/e2e/scripts/";

std::vector<json> ReadTrace(const fs::path& file) {
  std::vector<json> lines;
  std::ifstream in(file);
  for (std::string s; std::getline(in, s);) lines.push_back(json::parse(s));
  return lines;
}

const json& At(const std::vector<json>& trace, long long tick) { return trace.at(static_cast<std::size_t>(tick - 1)); }

// The first traced tick for which `pred` holds, or -1.
template <class Pred>
long long FirstTick(const std::vector<json>& trace, Pred pred) {
  const std::vector<json>::const_iterator it = std::find_if(trace.begin(), trace.end(), pred);
  return it == trace.end() ? -1 : (*it)["tick"].get<long long>();
}

TEST(EnemyScript, PlaysTheEnemysSideAndTheTraceShowsItAsAPlayerWouldSeeIt) {
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-enemy-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path traceFile = dir / "trace.jsonl";
  const e2e::ProgramResult r = e2e::RunProgram(
      {"--headless", "--fight", "Tarvo", "Tarvo", "--seed", "5", "--script", kScripts + "stand_still.json",
       "--enemy-script", kScripts + "enemy_onslaught.json", "--trace", traceFile.string(), "--data-dir", dir.string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("{\"winner\":\"enemy\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Replay: none kept"), std::string::npos) << "the replay cannot hold the enemy's script";
  const std::vector<json> trace = ReadTrace(traceFile);
  ASSERT_GT(trace.size(), 1000u);
  auto enemy = [](const json& line) -> const json& { return line["fighters"][1]; };
  auto player = [](const json& line) -> const json& { return line["fighters"][0]; };

  for (const json& line : trace) ASSERT_TRUE(enemy(line)["ai"].is_null()) << "tick " << line["tick"];
  EXPECT_EQ(enemy(trace.front())["layer"], "Enemy");
  EXPECT_EQ(player(trace.front())["layer"], "Player");

  // Q at tick 100: a dash toward the player, its sound and its ghost trail on the next tick.
  const json& dash = At(trace, 101);
  EXPECT_EQ(enemy(dash)["currentState"], "DASHING");
  EXPECT_EQ(dash["sounds"], json::array({"dashSound"}));
  EXPECT_EQ(dash["effects"][0]["type"], "ghostTrail");
  EXPECT_TRUE(At(trace, 100)["sounds"].empty() && At(trace, 102)["sounds"].empty()) << "a sound shows on its tick only";
  auto enemyX = [&](long long tick) { return enemy(At(trace, tick))["position"][0].get<double>(); };
  EXPECT_LT(enemyX(140), enemyX(100) - 3.0) << "the dash carried the enemy toward the player";

  // The held attack button: blows land, the camera shakes, the player's bar falls after them.
  const long long firstHit = FirstTick(trace, [&](const json& l) { return player(l)["health"].get<double>() < 100.0; });
  ASSERT_GT(firstHit, 140) << "no blow landed";
  EXPECT_TRUE(enemy(At(trace, firstHit))["currentState"] == "ATTACKING");
  EXPECT_FALSE(At(trace, firstHit - 1)["camera"]["shaking"].get<bool>());
  EXPECT_TRUE(At(trace, firstHit)["camera"]["shaking"].get<bool>());
  EXPECT_EQ(At(trace, firstHit - 1)["hud"]["bars"][0]["health"], 1.0);
  const long long barFalls =
      FirstTick(trace, [](const json& l) { return l["hud"]["bars"][0]["health"].get<double>() < 1.0; });
  EXPECT_GE(barFalls, firstHit);

  // The first skill: its ready mark lights, the control taps it at tick 600, and the player's
  // damage counter counts what it takes.
  EXPECT_EQ(At(trace, 600)["hud"]["bars"][1]["skillsReady"][0], true);
  EXPECT_EQ(enemy(At(trace, 601))["currentState"], "SKILL");
  EXPECT_EQ(At(trace, 601)["hud"]["bars"][1]["skillsReady"][0], false);
  const long long counted = FirstTick(trace, [](const json& l) {
    const json& c = l["hud"]["damageCounters"][0];
    return c["side"] == "PLAYER" && c["shown"].get<bool>() && c["text"].get<std::string>().ends_with(" Damage");
  });
  EXPECT_GT(counted, 601);

  // The match is lost: the result panel shows its title and no star.
  const long long over = FirstTick(trace, [](const json& l) { return l["state"] == "GameOver"; });
  ASSERT_GT(over, counted);
  EXPECT_TRUE(At(trace, over - 1)["hud"]["result"].is_null());
  const json& hud = trace.back()["hud"];
  EXPECT_EQ(hud["result"], (json{{"title", "You loose"}, {"stars", 0}}));
  EXPECT_EQ(hud["panels"]["result"], true);
  EXPECT_LE(hud["bars"][0]["health"].get<double>(), 0.0);
  fs::remove_all(dir);
}

TEST(EnemyScript, APointIsRefusedBeforeTheFightOpens) {
  const fs::path script =
      fs::temp_directory_path() / ("tempest-e2e-enemy-point-" + std::to_string(::getpid()) + ".json");
  std::ofstream(script) << R"({"steps": [{"at": 1.0, "do": "tap", "key": "A"},
                                         {"at": 2.0, "do": "tap", "point": [0.5, 0.5]}]})";
  const e2e::ProgramResult r =
      e2e::RunProgram({"--headless", "--fight", "Tarvo", "Tarvo", "--enemy-script", script.string(), "--no-record"});
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find(script.string() + " /steps/1/point: a point means nothing on the enemy's side"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("{\"winner\""), std::string::npos) << "no fight was played";
  fs::remove(script);
}

}  // namespace
}  // namespace tempest
