/*
 * Reads stage looks from JSON and checks the stages that come back together with the errors
 * reported, each of which has a file, a pointer to the faulty place and a message. The same
 * reading is tried along three paths: straight from text with the errors collected in a list, from
 * disk with the errors logged, and through the content check over a folder. The shipped file is
 * also held against the stage data, whose pictures refer to stages by their number in the list.
 */
#include "game/art/stage_look.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/content_check.h"
#include "engine/content/content_registry.h"
#include "engine/core/log.h"
#include "game/art/game_art.h"

namespace tempest::game::art {
namespace {

using engine::ContentError;
using engine::LogRing;

const std::string kAssets = std::string(TEMPEST_SOURCE_DIR) + "/assets";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, which is not
// valid JSON, so the problem shows up when the caller parses it.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Errors go into the caller's list under the name "art/stages.json", which the cases below expect
// to find in each error. Pass a fresh list for each text, or the counts will mix.
std::vector<StageLook> Read(const std::string& text, std::vector<ContentError>& errors) {
  engine::ContentIssues issues("art/stages.json", &errors, false);
  return ReadStageLooks(text, issues);
}

// A stages file holding `stages`, a JSON list's inside.
std::string File(const std::string& stages) { return R"({"type": "StageLooks", "stages": [)" + stages + "]}"; }

class StageLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }
};

TEST_F(StageLookTest, ShippedStagesAreCleanAndCoverTheStageList) {
  std::vector<ContentError> errors;
  const auto stages = Read(ReadFile(kAssets + "/art/stages.json"), errors);
  // Reports each error without stopping, so one run shows everything wrong with the shipped file.
  for (const ContentError& e : errors) ADD_FAILURE() << e.ToString();
  // Stops the test on a wrong count, because stages[2] is read below.
  ASSERT_EQ(stages.size(), 4u);
  std::set<Scenery> sceneries;
  for (const StageLook& s : stages) sceneries.insert(s.scenery);
  EXPECT_EQ(sceneries.size(), stages.size());  // each stage has scenery of its own
  EXPECT_EQ(stages[2].name, "Night City");
  EXPECT_EQ(stages[2].body, SkyBody::Moon);
  EXPECT_TRUE(stages[2].stars);
  EXPECT_EQ(stages[2].accent, Hex("#ff3caa"));
  // Every stage the game offers is drawn: its picture names a stage of the file.
  int offered = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets + "/data")) {
    if (entry.path().extension() != ".json") continue;
    const auto data = nlohmann::json::parse(ReadFile(entry.path()));
    // A file without a type yields an empty string and is skipped. value() throws on JSON that is
    // not an object, so an array at the top of a data file would end this test.
    if (data.value("type", "") != "StageData") continue;
    const std::string sprite = data.value("sprite", "");
    ASSERT_TRUE(sprite.starts_with("stage/") && sprite.ends_with("/sky")) << entry.path();
    // Skips the six characters of "stage/": for "stage/3/sky" the rest is "3/sky", stoul stops at
    // the slash and gives 3, which is below the four stages.
    EXPECT_LT(std::stoul(sprite.substr(6)), stages.size()) << entry.path();
    ++offered;
  }
  // Without a count, the loop would also pass if it found no stage data.
  EXPECT_GE(offered, 4);
}

TEST_F(StageLookTest, BadStagesAreReportedWithTheirPointer) {
  struct Case {
    std::string text;
    std::size_t stages;   // how many come back
    const char* pointer;  // the first error's
    const char* says;     // a piece of its message
  };
  std::string seventeen;
  // One more than the limit of 16 that the last case expects; the first entry gets no comma before
  // it.
  for (int i = 0; i < 17; ++i) seventeen += std::string(i ? ", " : "") + R"({"name": "s"})";
  // Faults in the frame of the file, such as a missing list, bring back no stage. A wrong type or
  // a bad field is reported but the stages are still read.
  const Case cases[] = {
      {"{oops", 0, "", "valid JSON"},
      {"[1]", 0, "", "expected an object"},
      {R"({"type": "StageLooks"})", 0, "/stages", "list of stages"},
      {R"({"type": "StageLooks", "stages": {}})", 0, "/stages", "an array"},
      {File(""), 0, "/stages", "at least one"},
      {R"({"type": "Looks", "stages": [{"name": "a"}]})", 1, "/type", "StageLooks"},
      {File(R"({"name": "a", "skyTop": "blue"})"), 1, "/stages/0/skyTop", "colour"},
      {File(R"({"name": "a", "scenery": "forest"})"), 1, "/stages/0/scenery", "wasteland, temple, city, volcano"},
      {File(R"({"name": "a", "clouds": 3})"), 1, "/stages/0/clouds", "streaks"},
      {File(R"({"name": "a", "cloudCount": 5000})"), 1, "/stages/0/cloudCount", "0 to 32"},
      {File(R"({"name": "a", "bodyAt": [1.5, 0.2]})"), 1, "/stages/0/bodyAt", "within the sky"},
      {File(R"({"name": "a", "bodyRadius": -0.1})"), 1, "/stages/0/bodyRadius", "0 to 0.5"},
      {File(R"({"name": "a", "seed": -4})"), 1, "/stages/0/seed", "from 0"},
      {File(R"({"name": "a", "sky": "#ffffff"})"), 1, "/stages/0/sky", "unknown field"},
      {File(R"({"scenery": "city"})"), 1, "/stages/0/name", "name"},
      // An entry that is no stage still holds its place, so the next keeps its number.
      {File(R"(7, {"name": "b"})"), 2, "/stages/0", "an object"},
      {File(seventeen), 16, "/stages", "at most 16"},
  };
  for (const Case& k : cases) {
    std::vector<ContentError> errors;
    const auto stages = Read(k.text, errors);
    EXPECT_EQ(stages.size(), k.stages) << k.text;
    // Exactly one error: a single fault must not set off further reports, and errors[0] is read
    // next.
    ASSERT_EQ(errors.size(), 1u) << k.text;
    EXPECT_EQ(errors[0].file, "art/stages.json");
    EXPECT_EQ(errors[0].pointer, k.pointer) << k.text;
    EXPECT_NE(errors[0].message.find(k.says), std::string::npos) << k.text << ": " << errors[0].message;
  }
  // A bad field keeps its default; the rest of the stage is read.
  std::vector<ContentError> errors;
  const auto stages = Read(File(R"({"name": "a", "skyTop": "blue", "skyMid": "#ff0000", "cloudCount": -1})"), errors);
  ASSERT_EQ(stages.size(), 1u);
  // Compared with a default-made look instead of a fixed colour, so the defaults can change
  // without touching this test.
  EXPECT_EQ(stages[0].skyTop, StageLook{}.skyTop);
  EXPECT_EQ(stages[0].skyMid, Color(1, 0, 0, 1));
  EXPECT_EQ(stages[0].cloudCount, StageLook{}.cloudCount);
}

TEST_F(StageLookTest, LoadingLogsEachErrorWithItsFile) {
  const auto dir = std::filesystem::temp_directory_path() / "tempest_stage_look_load_test";
  // Clears what an interrupted earlier run may have left in the folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded. A number stands where "haze" needs a colour.
  std::ofstream(dir / "stages.json") << File(R"({"name": "a", "haze": 12}, {"name": "b"})");
  const auto stages = LoadStageLooks(dir / "stages.json");
  // The bad field costs neither its own stage nor the one after it.
  EXPECT_EQ(stages.size(), 2u);
  EXPECT_TRUE(LogRing::Contains((dir / "stages.json").string() + " /stages/0/haze: expected a colour"));
  // A missing file gives an empty list and a log line, not an exception.
  EXPECT_TRUE(LoadStageLooks(dir / "missing.json").empty());
  EXPECT_TRUE(LogRing::Contains("cannot read stages file"));
  std::filesystem::remove_all(dir);
}

TEST_F(StageLookTest, TheContentCheckReadsTheStagesFile) {
  const auto dir = std::filesystem::temp_directory_path() / "tempest_stage_look_check_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "art");
  std::ofstream(dir / "art/stages.json") << File(R"({"name": "a", "body": "comet"})");
  engine::ContentRegistry registry;
  RegisterArtContent(registry);
  std::vector<ContentError> found;
  // The folder holds nothing but the stages file, so the check may also report other things; only
  // errors on this file count here. Its name is relative to the folder that was passed in.
  for (const ContentError& e : engine::CheckContent(dir.string(), nullptr, registry))
    if (e.file == "art/stages.json") found.push_back(e);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].pointer, "/stages/0/body");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tempest::game::art
