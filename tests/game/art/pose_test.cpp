#include "game/art/pose.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace tempest::game::art {
namespace {

using engine::LogRing;

const std::string kPoses = std::string(TEMPEST_SOURCE_DIR) + "/assets/art/poses.json";

class PoseLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }
};

TEST_F(PoseLibraryTest, ShippedPosesCoverEveryFighterState) {
  PoseLibrary lib;
  ASSERT_TRUE(lib.LoadFile(kPoses)) << (LogRing::Lines().empty() ? "" : LogRing::Lines().back());
  EXPECT_TRUE(LogRing::Lines().empty());
  // Enough frames for each animation to read: breathing, a walk cycle, windup-strike-recover.
  const std::pair<const char*, int> minimum[] = {
      {"Idle", 2},   {"Move", 4},   {"FastMove", 4}, {"Jump", 2},    {"Attack1", 2}, {"Attack2", 2},
      {"Attack3", 2}, {"JumpAttack", 1}, {"Defend", 1}, {"Damaged", 1}, {"Die", 2},    {"Charge", 1},
      {"Teleport", 1}, {"Skill1", 2}, {"Skill2", 2},  {"Skill3", 2},  {"Start", 1}};
  for (const auto& [state, n] : minimum) EXPECT_GE(lib.FrameCount(state), n) << state;
  for (std::string_view state : PoseLibrary::States()) EXPECT_TRUE(lib.Has(std::string(state) + "/0")) << state;
  // The lying frame of Die really lies down.
  EXPECT_LT(lib.Frame("Die/" + std::to_string(lib.FrameCount("Die") - 1)).rotation, -60.0f);
}

TEST_F(PoseLibraryTest, BadContentIsLoggedAndStands) {
  struct Case {
    const char* text;
    const char* logged;  // a piece of the expected log line
  };
  const Case cases[] = {
      {"{ \"states\": { \"Idle\": [ {\"torso\": 10 ", "malformed JSON"},
      {"[1, 2]", "/states"},
      {R"({"states": {"Idle": [{"nearArm": [10]}]}})", "/states/Idle/0/nearArm"},
      {R"({"states": {"Idle": [{"torso": "lean"}]}})", "/states/Idle/0/torso"},
      {R"({"states": {"Idle": [{"torso": 1e9}]}})", "/states/Idle/0/torso"},
      {R"({"states": {"Idle": [{"nearHand": "claw"}]}})", "/states/Idle/0/nearHand"},
      {R"({"states": {"Idle": [{"elbow": 5}]}})", "unknown field"},
      {R"({"states": {"Idle": [{"like": "Jump/9"}]}})", "/states/Idle/0/like"},
      {R"({"states": {"Idle": []}})", "/states/Idle"},
  };
  for (const Case& k : cases) {
    LogRing::Clear();
    PoseLibrary lib;
    EXPECT_FALSE(lib.LoadText(k.text, "poses.json")) << k.text;
    EXPECT_TRUE(LogRing::Contains(k.logged)) << k.text;
    // Whatever went wrong, every state still has a frame to draw.
    for (std::string_view state : PoseLibrary::States()) EXPECT_GE(lib.FrameCount(state), 1) << k.text;
  }
}

TEST_F(PoseLibraryTest, ReloadKeepsGoodPosesAndReplacesWholeStates) {
  PoseLibrary lib;
  ASSERT_TRUE(lib.LoadText(R"({"states": {"Idle": [{"torso": 5}, {"like": "Idle/0", "head": 9}]}})", "a"));
  EXPECT_EQ(lib.FrameCount("Idle"), 2);
  EXPECT_FLOAT_EQ(lib.Frame("Idle/1").torso, 5.0f);  // copied from the frame it is like
  EXPECT_FLOAT_EQ(lib.Frame("Idle/1").head, 9.0f);
  EXPECT_FALSE(lib.LoadText("not json", "b"));
  EXPECT_EQ(lib.FrameCount("Idle"), 2);  // a broken file changes nothing
  ASSERT_TRUE(lib.LoadText(R"({"states": {"Idle": [{"torso": 1}]}})", "c"));
  EXPECT_EQ(lib.FrameCount("Idle"), 1);  // no stale Idle/1 left behind
  EXPECT_FLOAT_EQ(lib.Frame("Nope/3").torso, PoseLibrary::Standing().torso);
  EXPECT_TRUE(LogRing::Contains("Nope/3"));
}

// A style's file lays its own frames over the shared ones and may start from them.
TEST_F(PoseLibraryTest, AStyleBuildsOnTheFramesAlreadyHeld) {
  PoseLibrary lib;
  ASSERT_TRUE(lib.LoadText(R"({"states": {"Idle": [{"torso": 5, "head": 3}], "Move": [{"torso": 7}]}})", "shared"));
  ASSERT_TRUE(lib.LoadText(R"({"states": {"Idle": [{"like": "Move/0", "head": 9}, {"like": "Idle/0", "torso": 2}]}})", "style"));
  EXPECT_FLOAT_EQ(lib.Frame("Idle/0").torso, 7.0f);  // from the shared Move/0
  EXPECT_FLOAT_EQ(lib.Frame("Idle/0").head, 9.0f);
  EXPECT_FLOAT_EQ(lib.Frame("Idle/1").head, 9.0f);   // "Idle/0" is the style's own, read just before
  EXPECT_FLOAT_EQ(lib.Frame("Idle/1").torso, 2.0f);
  EXPECT_FLOAT_EQ(lib.Frame("Move/0").torso, 7.0f);  // states the style leaves alone stay shared
  EXPECT_FALSE(lib.LoadText(R"({"states": {"Idle": [{"like": "Jump/4"}]}})", "bad"));
  EXPECT_TRUE(LogRing::Contains("/states/Idle/0/like"));
}

}  // namespace
}  // namespace tempest::game::art
