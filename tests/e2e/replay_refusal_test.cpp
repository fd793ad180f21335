// Replays and scripts the program cannot trust are refused with a clear line and a non-zero
// exit, never a crash: damaged, truncated, from another version, not a replay at all; scripts
// with bad JSON or bad steps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/replay/replay.h"
#include "tests/e2e/replay_support.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the whole file is written
// before the program is started on it.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(ReplayRefusal, BadReplaysAndScriptsAreRefusedWithTheirReason) {
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-refusal-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::Replay good;
  good.SetSetup("player", "Tarvo");
  good.SetSetup("enemy", "Tarvo");
  good.ticks = 30;
  good.events.push_back({2, engine::InputEvent::KeyDown(engine::Key::Space)});
  const std::vector<std::uint8_t> bytes = engine::EncodeReplay(good);
  engine::Replay old = good;
  // The version is changed before encoding, not in the finished bytes, so that the version and not
  // the checksum is the reason for the refusal.
  old.programVersion = "0.0.1";
  std::vector<std::uint8_t> flipped = bytes;
  // One flipped bit in the middle byte leaves the length as it was, so this case needs the
  // checksum to catch it.
  flipped[flipped.size() / 2] ^= 0x40;
  engine::Replay elsewhere = good;
  // A well-formed replay of the current version: its refusal has to come from looking up the
  // character, after decoding has succeeded.
  elsewhere.SetSetup("player", "Nobody");
  Write(dir / "truncated.tdreplay", {bytes.begin(), bytes.end() - 5});
  Write(dir / "flipped.tdreplay", flipped);
  Write(dir / "old.tdreplay", engine::EncodeReplay(old));
  Write(dir / "unknown.tdreplay", engine::EncodeReplay(elsewhere));
  Write(dir / "text.tdreplay", {'h', 'e', 'l', 'l', 'o'});
  Write(dir / "good.tdreplay", bytes);
  // The text breaks off inside the first step, so no step can be named and the error points at the
  // root.
  std::ofstream(dir / "bad_json.json") << "{\"steps\": [ {\"at\": 1, ";
  // Valid JSON this time, with a hold that lacks its "for", so the error can name the step by its
  // path, /steps/0.
  std::ofstream(dir / "bad_step.json") << R"({"steps": [{"at": 1, "do": "hold", "key": "Space"}]})";

  struct Case {
    std::vector<std::string> args;
    const char* message;
    int exitCode;
  };
  const Case cases[] = {
      {{"--replay", (dir / "truncated.tdreplay").string()}, "damaged or truncated", 2},
      {{"--replay", (dir / "flipped.tdreplay").string()}, "damaged or truncated (checksum mismatch)", 2},
      {{"--replay", (dir / "old.tdreplay").string()}, "recorded by Tempest Duel 0.0.1; this is " TEMPEST_VERSION, 2},
      {{"--replay", (dir / "text.tdreplay").string()}, "not a Tempest Duel replay", 2},
      {{"--replay", (dir / "missing.tdreplay").string()}, "no such file", 2},
      {{"--replay", (dir / "unknown.tdreplay").string()}, "no character \"Nobody\"", 2},
      {{"--fight", "Tarvo", "Tarvo", "--script", (dir / "bad_json.json").string()}, "bad_json.json (root): malformed JSON", 2},
      {{"--fight", "Tarvo", "Tarvo", "--script", (dir / "bad_step.json").string()},
       "bad_step.json /steps/0: a hold needs \"for\"", 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The flags common to all cases go last, which leaves the file's path or the first fighter at
    // args[1] for the failure messages. The data directory keeps what the program stores inside
    // the folder removed at the end.
    args.insert(args.end(), {"--headless", "--data-dir", dir.string()});
    const e2e::ProgramResult r = e2e::RunProgram(args, 60);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1] << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args[1] << "\n" << r.output;
    // A refusal has to come before the fight: a run that played and then failed would have printed
    // its result line.
    EXPECT_TRUE(e2e::ReadRunLines(r.output).result.empty()) << "nothing was played";
  }
  // The intact one plays (30 ticks of the fight's ready sequence) and says it matched nothing
  // recorded: it carries no end hash.
  const e2e::ProgramResult r = e2e::RunProgram({"--headless", "--replay", (dir / "good.tdreplay").string(), "--data-dir", dir.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(e2e::ReadRunLines(r.output).result.find("\"frames\":30"), std::string::npos) << r.output;
  // The checks above are EXPECTs, which do not return from the test, so the folder is removed even
  // after one has failed.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest
