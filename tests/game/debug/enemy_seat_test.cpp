// The enemy's side on a script (EnemySeat through FightSession), headless in this process: its
// keys and the touch buttons standing for theirs move the enemy alone, a control that is no
// touch button is a step error the run survives, and with nobody on the player's side the bot
// plays it, the same way twice; such a fight keeps no replay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "game/debug/fight_session.h"
#include "game/game_content.h"
#include "tests/game/debug/session_fixture.h"

namespace tempest::game {
namespace {

namespace fs = std::filesystem;

class EnemySeatTest : public testing::SessionTest {
 protected:
  EnemySeatTest() : SessionTest("enemy-seat") {}

  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << text;
    return path;
  }

  std::vector<nlohmann::json> Trace(const std::string& path) const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string s; std::getline(in, s);) lines.push_back(nlohmann::json::parse(s));
    return lines;
  }
};

TEST_F(EnemySeatTest, KeysAndTouchButtonsMoveTheEnemyAlone) {
  FightRunOptions run;
  run.seed = 4;
  run.record = false;
  run.scriptPath = Write("player.json", R"({"steps": [{"tick": 300, "do": "stop"}]})");
  run.enemyScriptPath = Write("enemy.json", R"({"steps": [
    {"tick": 100, "do": "hold", "key": "Right", "for": 1.0},
    {"tick": 200, "do": "tap", "control": "HUD/TouchPad/JumpButton"},
    {"tick": 250, "do": "tap", "control": "PauseButton"}]})");
  run.tracePath = (dir_ / "trace.jsonl").string();
  const FightRunResult result = Fight(run);
  EXPECT_EQ(result.ticks, 300);
  EXPECT_EQ(result.scriptErrors, 1) << "the pause button stands for no key of the enemy's";
  const std::vector<nlohmann::json> trace = Trace(run.tracePath);
  ASSERT_EQ(trace.size(), 300u);
  auto x = [&](int tick, int side) {
    return trace[static_cast<std::size_t>(tick - 1)]["fighters"][side]["position"][0].get<double>();
  };
  EXPECT_GT(x(160, 1), x(100, 1) + 1.0) << "Right walks the enemy right";
  EXPECT_DOUBLE_EQ(x(160, 0), x(100, 0)) << "the player's fighter is not the enemy's seat";
  EXPECT_EQ(trace[200]["fighters"][1]["isJumping"], true) << "the jump button jumps the enemy";
  EXPECT_EQ(trace[200]["fighters"][0]["isJumping"], false);
  EXPECT_EQ(trace[260]["state"], "Playing") << "the enemy's side has no pause button";
}

TEST_F(EnemySeatTest, WithNobodyOnThePlayersSideTheBotPlaysItTheSameWayTwiceAndNoReplayIsKept) {
  FightRunOptions run;
  run.seed = 7;
  run.maxSeconds = 8.0;
  run.enemyScriptPath = Write("enemy.json", R"({"steps": [
    {"tick": 100, "do": "joystick", "value": -1.0, "for": 1.0},
    {"tick": 160, "do": "hold", "key": "A", "for": 4.0}]})");
  run.tracePath = (dir_ / "trace.jsonl").string();
  const FightRunResult first = Fight(run);
  EXPECT_TRUE(first.replayPath.empty());
  EXPECT_EQ(first.ticks, 480);
  const std::vector<nlohmann::json> trace = Trace(run.tracePath);
  ASSERT_EQ(trace.size(), 480u);
  EXPECT_NE(trace[99]["fighters"][0]["position"], trace[479]["fighters"][0]["position"]) << "the bot moved";
  EXPECT_EQ(Fight(run).endHash, first.endHash);
}

}  // namespace
}  // namespace tempest::game
