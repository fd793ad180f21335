// Hostile input through the real program: every file and argument that once crashed it, hung it
// or overflowed its stack, each with the exit code and the message it must give now. No case
// may crash, hang or draw a sanitizer report (under ./test's sanitizer suite the program is
// the ASan/UBSan build).
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/replay/replay.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/e2e/replay_support.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

// What no run may print, whatever it was given.
constexpr const char* kReports[] = {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                    "terminate called", "[killed after"};

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tempest-e2e-bad-input-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) const {
    const fs::path file = dir_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }
  /// Runs the program; the output must be free of crashes, hangs and sanitizer reports.
  e2e::ProgramResult Run(std::vector<std::string> args, const std::string& what) const {
    args.insert(args.end(), {"--data-dir", (dir_ / "data").string()});
    const e2e::ProgramResult r = e2e::RunProgram(args, 120);
    for (const char* report : kReports) EXPECT_EQ(r.output.find(report), std::string::npos) << what << "\n" << r.output;
    return r;
  }
  int StoredGames() const {
    return engine::SqliteSettingsStore((dir_ / "data" / "settings.db").string()).GetInt("NumGamePlayed", -1);
  }
  // A store the game has set up already (a fight's persistence manager sets up a new one afresh).
  void StoreGames(int count) const {
    fs::create_directories(dir_ / "data");
    engine::SqliteSettingsStore store((dir_ / "data" / "settings.db").string());
    store.SetInt("IsInitialize", 1);
    store.SetInt("NumGamePlayed", count);
  }

  fs::path dir_;
};

std::string Steps(const std::string& steps) { return R"({"steps": [)" + steps + "]}"; }

TEST_F(BadInput, EveryCaseIsRefusedWithItsReasonOrHandledWithinBounds) {
  engine::Replay good;
  good.SetSetup("player", "Tarvo");
  good.SetSetup("enemy", "Tarvo");
  good.ticks = 30;
  engine::Replay endless = good;
  endless.ticks = 2147485309u;  // one flipped bit, checksum made good again
  engine::Replay noStage = good;
  noStage.SetSetup("stage", "");
  engine::Replay hugeStage = good;
  hugeStage.SetSetup("stage", "99999999999999999999");
  engine::Replay fingers = good;
  for (int id = 0; id < 1000000; ++id)
    fingers.events.push_back({1, engine::InputEvent::Pointer(engine::InputEventType::PointerDown, id, {0.5f, 0.5f})});
  std::string presses;
  for (int i = 0; i < 3000; ++i)
    presses += R"({"tick": 1, "do": "press", "point": [)" + std::to_string(i / 3000.0) + R"(, 0.5]},)";
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // A content root holding one broken file of each kind the check reads.
  Write("content/data/deep.json", R"({"type": "FloatValue", "value": )" + deep + "}");
  Write("content/sounds/overflow.json", R"({"seed": 1e400, "voices": [{}]})");

  struct Case {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    const char* message;
  };
  const std::vector<std::string> fight = {"--headless", "--fight", "Tarvo", "Tarvo", "--no-record"};
  auto withFight = [&](std::vector<std::string> more) {
    std::vector<std::string> args = fight;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const Case cases[] = {
      {"a script number past a double", withFight({"--script", Write("big.json", Steps(R"({"at": 1e400, "do": "stop"})"))}), 2,
       "big.json (root): malformed JSON: number overflow parsing '1e400'"},
      {"a script nested 100,000 deep", withFight({"--script", Write("deep.json", deep)}), 2,
       "deep.json (root): nested deeper than 256 levels at byte 256"},
      {"a key name with a NUL", withFight({"--script", Write("nul.json", Steps(R"({"at": 0, "do": "press", "key": "Left\u0000junk"})"))}),
       2, R"(/steps/0/key: unknown key "Left\u0000junk")"},
      {"a script from an endless device", withFight({"--script", "/dev/zero"}), 2, "/dev/zero (root): not a regular file"},
      {"a script past its size", withFight({"--script", Write("huge.json", std::string(9u << 20, ' '))}), 2,
       "huge.json (root): larger than 8 MiB"},
      {"3,000 pointers held at once", withFight({"--script", Write("fingers.json", Steps(presses + R"({"tick": 3, "do": "stop"})"))}), 3,
       "2990 script step(s) could not be carried out"},
      {"content and sounds past their bounds", {"--check-content", (dir_ / "content").string()}, 1, "2 content error(s)"},
      {"content nested 100,000 deep", {"--check-content", (dir_ / "content").string()}, 1,
       "data/deep.json (root): nested deeper than 256 levels"},
      {"a sound number past a double", {"--check-content", (dir_ / "content").string()}, 1,
       "sounds/overflow.json (root): malformed JSON: number overflow parsing '1e400'"},
      {"a replay asking for 2,147,485,309 ticks", {"--headless", "--replay", Write("endless.tdreplay", EncodeReplay(endless))}, 2,
       "claims 2147485309 ticks; a replay holds at most 216000 (an hour of play)"},
      {"a replay with an empty stage", {"--headless", "--replay", Write("nostage.tdreplay", EncodeReplay(noStage))}, 2,
       R"(the replay's stage "" is not a stage number)"},
      {"a replay with an overflowing stage", {"--headless", "--replay", Write("hugestage.tdreplay", EncodeReplay(hugeStage))}, 2,
       R"(the replay's stage "99999999999999999999" is not a stage number)"},
      {"a replay pressing a million fingers", {"--headless", "--replay", Write("fingers.tdreplay", EncodeReplay(fingers))}, 0,
       R"({"tick":30,"worldHash":")"},
      {"--max-seconds nan", withFight({"--max-seconds", "nan"}), 105, R"(--max-seconds: "nan" is not a number of seconds)"},
      {"--max-seconds 1e300", withFight({"--max-seconds", "1e300"}), 105, "at most 86400"},
      {"--max-seconds of a billionth", withFight({"--max-seconds", "1e-9"}), 0, R"("frames":1})"},
      {"--seed -1", {"--headless", "--seed", "-1"}, 105, R"(--seed: "-1" is not a whole number from 0 to 18446744073709551615)"},
      {"--seed past 2^64", {"--headless", "--seed", "18446744073709551616"}, 105, "is not a whole number from 0 to"},
      {"--window-size too small", {"--headless", "--window-size", "10x10"}, 105,
       R"(--window-size: "10x10" is not WIDTHxHEIGHT, each from 160 to 8192)"},
      {"--window-size with a sign", {"--headless", "--window-size", "+2400x1080"}, 105, "is not WIDTHxHEIGHT"},
      {"--window-size without a height", {"--headless", "--window-size", "2400x"}, 105, "is not WIDTHxHEIGHT"},
      {"--frames past its range", {"--headless", "--frames", "99999999999999999999"}, 105,
       R"(--frames: "99999999999999999999" is not a whole number from 0 to 5184000)"},
      {"--scene nothing", {"--headless", "--scene", "nothing"}, 2, R"(--scene: no scene "nothing" in this build)"},
      {"--now of no day", {"--headless", "--now", "2027-02-29"}, 105, "--now: not a date: 2027-02-29"},
  };
  for (const Case& c : cases) {
    const e2e::ProgramResult r = Run(c.args, c.what);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << r.output;
  }

  // The shipped sounds with a broken one among them: start-up skips it and plays on.
  fs::copy(TEMPEST_SOURCE_DIR "/assets", dir_ / "assets", fs::copy_options::recursive);
  Write("assets/sounds/overflow.json", R"({"seed": 1e400, "voices": [{}]})");
  ::setenv("TEMPEST_ASSETS_DIR", (dir_ / "assets").c_str(), 1);
  const e2e::ProgramResult r = Run({"--headless", "--frames", "2"}, "start-up with a broken sound");
  ::unsetenv("TEMPEST_ASSETS_DIR");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("overflow.json: malformed JSON: number overflow parsing '1e400'"), std::string::npos) << r.output;
}

// A settings file cut short starts the game all the same: the log says what was found, the file
// is kept aside as it was, and the games the fight counts are stored in the fresh one.
TEST_F(BadInput, ACutSettingsFileStartsTheGameAndIsKeptAside) {
  StoreGames(7);
  const fs::path file = dir_ / "data" / "settings.db";
  const auto size = fs::file_size(file);
  fs::resize_file(file, size - 100);
  const e2e::ProgramResult match = Run({"--headless", "--fight", "Tarvo", "Tarvo", "--seed", "9", "--no-record"}, "a cut store");
  EXPECT_EQ(match.exitCode, 0) << match.output;
  EXPECT_NE(match.output.find(file.string() + " is damaged"), std::string::npos) << match.output;
  ASSERT_TRUE(fs::exists(file.string() + ".damaged-1"));
  EXPECT_EQ(fs::file_size(file.string() + ".damaged-1"), size - 100);
  EXPECT_GE(StoredGames(), 1);
}

// The player's stored data through a whole match and its playback: the count of games stops at
// its largest value, and a playback (of a replay claiming more ticks than its match had, too)
// writes nothing and ends at the game over.
TEST_F(BadInput, StoredGamesSaturateAndPlaybacksWriteNothing) {
  StoreGames(INT_MAX);
  const e2e::ProgramResult match = Run({"--headless", "--fight", "Tarvo", "Tarvo", "--seed", "9"}, "a whole match");
  ASSERT_EQ(match.exitCode, 0) << match.output;
  ASSERT_NE(match.output.find(R"({"winner":")"), std::string::npos) << match.output;
  EXPECT_EQ(StoredGames(), INT_MAX);
  const std::vector<fs::path> kept = e2e::KeptReplays(dir_ / "data");
  ASSERT_EQ(kept.size(), 1u);

  StoreGames(5);
  const e2e::ProgramResult played = Run({"--headless", "--replay", kept[0].string()}, "a playback");
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_EQ(StoredGames(), 5) << "a playback counts no game";

  engine::Replay replay;
  std::string error;
  ASSERT_TRUE(engine::LoadReplayFile(kept[0].string(), replay, error)) << error;
  const std::uint32_t ticks = replay.ticks;
  replay.ticks += 600;
  const e2e::ProgramResult longer = Run({"--headless", "--replay", Write("longer.tdreplay", engine::EncodeReplay(replay))},
                                        "a playback claiming more ticks");
  EXPECT_EQ(longer.exitCode, 4) << longer.output;
  EXPECT_NE(longer.output.find("The replay stopped after " + std::to_string(ticks) + " of its " +
                               std::to_string(ticks + 600) + " ticks."),
            std::string::npos)
      << longer.output;
  EXPECT_EQ(StoredGames(), 5);
}

}  // namespace
}  // namespace tempest
