// Whole fights through FightSession, headless as the app runs them: a scripted fight gives the
// same world twice in one process, a recorded fight played back from its file gives the same
// result and hash, and the trace carries the documented fields.
#include "game/debug/fight_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/asset_cache.h"
#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "engine/replay/replay.h"
#include "game/data/asset_paths.h"
#include "game/data/game_setting_config.h"
#include "game/game_content.h"
#include "tests/game/debug/session_fixture.h"

namespace tempest::game {
namespace {

namespace fs = std::filesystem;

// Runs whole fights from a FightRunOptions and judges them by the FightRunResult that comes back
// and by the files left on the way. Fight() builds a new host for each call, so two runs share
// only what outlives a host in the process. The playback test goes the longer way round: a
// recorded run leaves a file, LoadReplayFile reads it, FightFromReplay turns its set-up into fight
// options, and those go into another run. The last test runs no fight and checks only that
// conversion.
const std::string kScript = TEMPEST_SOURCE_DIR "/tests/e2e/scripts/fight_rush.json";

class FightSessionTest : public testing::SessionTest {
 protected:
  FightSessionTest() : SessionTest("session") {}

  // Ticks run at 60 a second, so the hash at tick 600 is taken ten seconds in, well before the
  // script's stop at tick 990.
  FightRunOptions Scripted() const {
    FightRunOptions run;
    run.seed = 5;
    run.scriptPath = kScript;
    run.hashTicks = {600};
    return run;
  }
};

TEST_F(FightSessionTest, AScriptedFightGivesTheSameWorldTwiceInOneProcess) {
  FightRunOptions run = Scripted();
  run.record = false;
  const FightRunResult first = Fight(run);
  const FightRunResult second = Fight(run);
  // The size is checked first because two empty hash lists would compare equal and prove nothing.
  ASSERT_EQ(first.hashes.size(), 1u);
  EXPECT_EQ(first.hashes, second.hashes) << "at tick 600";
  EXPECT_EQ(first.endHash, second.endHash);
  EXPECT_EQ(first.ticks, 990) << "the script stops at 16.5 s";
  EXPECT_EQ(first.outcome.ToJson(), second.outcome.ToJson());
  EXPECT_EQ(first.scriptErrors, 0);
  EXPECT_LT(first.outcome.enemyHealth, 100.0f) << "the script's blows landed";
  // Only the seed changes, so a different hash at tick 600 shows that the equal hashes above are
  // no constant.
  run.seed = 6;
  EXPECT_NE(Fight(run).hashes, first.hashes) << "another seed, another fight";
}

TEST_F(FightSessionTest, ARecordedMatchPlaysBackFromItsFileToTheSameEnd) {
  FightRunOptions run;
  run.seed = 9;
  run.fight.level = BotLevel::HARD;
  const FightRunResult recorded = Fight(run);  // the bot's match
  ASSERT_FALSE(recorded.replayPath.empty());
  // A named winner means the match was decided, so the playback below has a real game over to
  // reach.
  EXPECT_NE(recorded.outcome.winner, "none");
  engine::Replay replay;
  std::string error;
  ASSERT_TRUE(engine::LoadReplayFile(recorded.replayPath, replay, error)) << error;
  EXPECT_EQ(replay.ticks, recorded.ticks);
  EXPECT_EQ(replay.Setup("level"), "HARD");
  FightRunOptions playback;
  // FightFromReplay fills only the fight options; the seed and the replay itself must be set by
  // hand before the run.
  ASSERT_TRUE(FightFromReplay(replay, playback.fight, error)) << error;
  playback.seed = replay.seed;
  // The run holds a pointer, not a copy: replay has to outlive both playbacks, and the tick count
  // raised further down reaches the second one without setting this again.
  playback.replay = &replay;
  const FightRunResult played = Fight(playback);
  EXPECT_EQ(played.outcome.ToJson(), recorded.outcome.ToJson());
  EXPECT_EQ(played.endHash, recorded.endHash);
  EXPECT_TRUE(played.matchedReplay);
  EXPECT_TRUE(played.replayPath.empty()) << "a playback keeps no replay of its own";
  // A replay that claims more ticks than its match had ends at the game over all the same.
  replay.ticks += 600;
  EXPECT_EQ(Fight(playback).ticks, recorded.ticks);
}

// The settings asset keeps the last difficulty chosen in this run of the program; a replay must
// not depend on it.
TEST_F(FightSessionTest, AReplayNamesTheDifficultyInEffectWhenNoneWasAsked) {
  FightRunOptions run;
  run.maxSeconds = 1.0;
  engine::EngineHostOptions options;
  options.registerContent = RegisterGameContent;
  // The host is built here because Fight() makes the host and opens the session in one go, and the
  // asset has to be changed between those two steps.
  engine::EngineHost host(options);
  engine::AssetCache::Shared().Get<GameSettingConfig>(asset_paths::kGameSetting)->botLevel = BotLevel::EASY;
  FightSession session(host);
  std::string error;
  ASSERT_TRUE(session.Open(run, error)) << error;
  const FightRunResult result = session.Run();
  engine::Replay replay;
  ASSERT_TRUE(engine::LoadReplayFile(result.replayPath, replay, error)) << error;
  EXPECT_EQ(replay.Setup("level"), "EASY");
}

TEST_F(FightSessionTest, TheTraceCarriesTheDocumentedFieldsEveryNthTick) {
  FightRunOptions run = Scripted();
  run.tracePath = (dir_ / "trace.jsonl").string();
  run.traceEvery = 30;
  fs::create_directories(dir_);
  const FightRunResult result = Fight(run);
  std::ifstream in(run.tracePath);
  std::vector<nlohmann::json> lines;
  for (std::string s; std::getline(in, s);) lines.push_back(nlohmann::json::parse(s));
  // One line per 30 ticks gives 990 / 30 = 33 lines. The first is written at tick 30, so lines[20]
  // is tick 21 * 30 = 630.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(result.ticks / 30));
  const nlohmann::json& line = lines[20];  // mid-fight
  EXPECT_EQ(line["tick"], 630);
  EXPECT_TRUE(line["timeScale"].is_number());
  EXPECT_EQ(line["state"], "Playing");
  ASSERT_EQ(line["fighters"].size(), 2u);
  const nlohmann::json& player = line["fighters"][0];
  EXPECT_EQ(player["side"], "PLAYER");
  EXPECT_EQ(line["fighters"][1]["side"], "ENEMY");
  // Presence is all this loop asks for: a field may be null and still pass, as ai does for the
  // player's side.
  for (const char* field : {"name", "position", "facing", "layer", "currentState", "animation", "health", "stamina",
                            "isJumping", "isDefend", "protections", "cooldowns", "ai"})
    EXPECT_TRUE(player.contains(field)) << field;
  EXPECT_EQ(player["cooldowns"].size(), 3u);
  EXPECT_TRUE(player["ai"].is_null()) << "the player's side has no AI running";
  EXPECT_TRUE(line["fighters"][1]["ai"].is_string());
  EXPECT_EQ(line["fighters"][1]["layer"], "Enemy");
  EXPECT_TRUE(player["protections"].contains("isImmortal"));
  EXPECT_TRUE(line["skills"].is_array());
  EXPECT_TRUE(line["effects"].is_array());
  EXPECT_TRUE(line["sounds"].is_array());
  const nlohmann::json& camera = line["camera"];
  for (const char* field : {"position", "size", "closeUp", "shaking"}) EXPECT_TRUE(camera.contains(field)) << field;
  const nlohmann::json& hud = line["hud"];
  ASSERT_EQ(hud["bars"].size(), 2u);
  EXPECT_EQ(hud["bars"][1]["side"], "ENEMY");
  EXPECT_EQ(hud["bars"][0]["skillsReady"].size(), 3u);
  EXPECT_TRUE(hud["bars"][0]["health"].is_number());
  EXPECT_EQ(hud["damageCounters"].size(), 2u);
  EXPECT_EQ(hud["panels"]["touchPad"], true);
  EXPECT_EQ(hud["panels"]["result"], false);
  EXPECT_EQ(hud["buttons"]["attack"], true);
  EXPECT_TRUE(hud["result"].is_null()) << "no result mid-fight";
}

TEST(FightFromReplay, RefusesSetUpsThisProgramCannotOpen) {
  engine::Replay replay;
  FightOptions fight;
  std::string error;
  EXPECT_FALSE(FightFromReplay(replay, fight, error));
  replay.SetSetup("player", "Tarvo");
  replay.SetSetup("enemy", "Tarvo");
  // Each text fails in its own way: a letter in front, nothing at all, a value beyond a 32-bit
  // int, a trailing space. The whole text must be a number, so "1 " is refused where "1" passes
  // below.
  for (const char* stage : {"x1", "", "99999999999", "1 "}) {
    replay.SetSetup("stage", stage);
    EXPECT_FALSE(FightFromReplay(replay, fight, error)) << '"' << stage << '"';
    EXPECT_EQ(error, "the replay's stage \"" + std::string(stage) + "\" is not a stage number");
  }
  // SetSetup replaces the value stored under a name, so the stage is now valid and the mode is
  // what gets refused.
  replay.SetSetup("stage", "1");
  replay.SetSetup("mode", "ARCADE");
  EXPECT_FALSE(FightFromReplay(replay, fight, error));
  EXPECT_NE(error.find("ARCADE"), std::string::npos);
  replay.SetSetup("mode", "TRAINING");
  replay.SetSetup("level", "EASY");
  ASSERT_TRUE(FightFromReplay(replay, fight, error)) << error;
  EXPECT_EQ(fight.stage, 1);
  EXPECT_EQ(fight.mode, GameMode::TRAINING);
  EXPECT_EQ(fight.level, BotLevel::EASY);
}

}  // namespace
}  // namespace tempest::game
