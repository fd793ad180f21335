/*
 * Checks the replay byte format and the folder that stores replays. The format tests encode the
 * replay from Sample(), then decode it unchanged, cut short, or altered, and look at the result or
 * at the wording of the refusal. Reseal() lets an altered body get past the checksum so that the
 * checks behind it are reached. The folder tests redirect the user data directory to a temporary
 * one and write real files there.
 */
#include "engine/replay/replay.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "engine/replay/replay_library.h"

namespace tempest::engine {
namespace {

// One of every kind of event, with values that only survive as exact bits.
Replay Sample() {
  Replay r;
  // The seed and the hash are both wider than 32 bits, so a field written too narrow would show
  // up.
  r.seed = 0xDEADBEEFCAFEull;
  r.SetSetup("player", "tarvo");
  r.SetSetup("stage", "2");
  r.pictureWidth = 1920;
  r.pictureHeight = 1080;
  // The last event below sits on tick 900 itself, so the format must accept an event at the very
  // end and refuse only those after it.
  r.ticks = 900;
  r.endHash = 0x0123456789abcdefull;
  auto add = [&](std::uint32_t tick, InputEvent e) { r.events.push_back({tick, e}); };
  add(0, InputEvent::KeyDown(Key::Space));
  add(0, InputEvent::KeyUp(Key::F12));
  add(3, InputEvent::Pointer(InputEventType::PointerDown, kMousePointer, {0.1f, 0.3333333f}));
  // 0.99999994f is the largest float below 1; any rounding through text or a shorter form would
  // change it.
  add(3, InputEvent::Pointer(InputEventType::PointerMove, 7, {1e-7f, 0.99999994f}));
  add(200, InputEvent::Pointer(InputEventType::PointerUp, 123456, {0.5f, 0.5f}));
  InputEvent scroll;
  scroll.type = InputEventType::Scroll;
  scroll.value = -2.5f;
  add(201, scroll);
  add(202, InputEvent::Gamepad(InputEventType::GamepadAdded, 3));
  add(202, InputEvent::Button(3, GamepadButton::DpadRight, true));
  add(899, InputEvent::Button(3, GamepadButton::DpadRight, false));
  add(899, InputEvent::Axis(3, GamepadAxis::TriggerRight, 0.70000005f));
  add(900, InputEvent::Gamepad(InputEventType::GamepadRemoved, 3));
  return r;
}

// Floats are compared with == and no tolerance, because playback needs the exact values. Fields an
// event's type has no use for are compared as well, so stray data left in them also counts as a
// difference.
bool SameEvent(const InputEvent& a, const InputEvent& b) {
  return a.type == b.type && a.key == b.key && a.pointer == b.pointer && a.position == b.position &&
         a.device == b.device && a.button == b.button && a.axis == b.axis && a.value == b.value;
}

// Replaces the trailing checksum so a deliberately changed body reads as intact.
void Reseal(std::vector<std::uint8_t>& bytes) {
  // Computes 64-bit FNV-1a over everything except the last eight bytes, and must match what the
  // encoder does. The buffer needs at least eight bytes, since the result is written at size - 8.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    h ^= bytes[i];
    h *= 0x100000001b3ull;
  }
  // The lowest byte goes first, whatever the byte order of the machine.
  for (int i = 0; i < 8; ++i) bytes[bytes.size() - 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h >> (8 * i));
}

TEST(ReplayFile, RoundTripKeepsEveryEventBitForBit) {
  const Replay in = Sample();
  const std::vector<std::uint8_t> bytes = EncodeReplay(in);
  Replay out;
  std::string error;
  ASSERT_TRUE(DecodeReplay(bytes, out, error)) << error;
  // Sample() does not set a version, so this is the one a replay carries by default.
  EXPECT_EQ(out.programVersion, TEMPEST_VERSION);
  EXPECT_EQ(out.seed, in.seed);
  EXPECT_EQ(out.setup, in.setup);
  EXPECT_EQ(out.Setup("stage"), "2");
  // No "mode" was stored, so the fallback passed by the caller comes back.
  EXPECT_EQ(out.Setup("mode", "solo"), "solo");
  EXPECT_EQ(out.pictureWidth, 1920);
  EXPECT_EQ(out.pictureHeight, 1080);
  EXPECT_EQ(out.ticks, 900u);
  EXPECT_EQ(out.endHash, in.endHash);
  // Stops the test on a mismatch, because the loop below indexes both lists by the size of one.
  ASSERT_EQ(out.events.size(), in.events.size());
  for (std::size_t i = 0; i < in.events.size(); ++i) {
    EXPECT_EQ(out.events[i].tick, in.events[i].tick) << i;
    EXPECT_TRUE(SameEvent(out.events[i].event, in.events[i].event)) << i;
  }
  // Compact: a dozen events and the header in about a hundred bytes.
  EXPECT_LT(bytes.size(), 160u);
}

TEST(ReplayFile, EveryTruncationAndEveryFlippedByteIsRefused) {
  const std::vector<std::uint8_t> bytes = EncodeReplay(Sample());
  Replay out;
  // Starts with no bytes at all and ends one short of the full length.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::string error;
    EXPECT_FALSE(DecodeReplay({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)}, out, error)) << n;
    EXPECT_FALSE(error.empty());
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::vector<std::uint8_t> bad = bytes;
    // Flipping a bit with xor is certain to change the byte. The loop also covers the checksum's
    // own bytes.
    bad[i] ^= 0x20;
    std::string error;
    EXPECT_FALSE(DecodeReplay(bad, out, error)) << i;
  }
}

TEST(ReplayFile, RefusalsSayWhy) {
  struct Case {
    const char* what;
    std::function<void(Replay&, std::vector<std::uint8_t>&)> spoil;
    const char* message;
  };
  // Each entry either edits the replay and encodes it again, which yields a valid checksum, or
  // edits the bytes directly. The changed first byte is not resealed and still gets its own
  // message, so the file's opening is judged before the checksum. The format number and the key
  // are resealed, so that their own checks are the ones that answer.
  const Case cases[] = {
      {"another program version", [](Replay& r, auto& b) { r.programVersion = "0.0.1"; b = EncodeReplay(r); },
       "recorded by Tempest Duel 0.0.1; this is " TEMPEST_VERSION},
      {"another format", [](Replay&, auto& b) { b[8] = 9; Reseal(b); }, "replay format 9 is not supported"},
      {"not a replay", [](Replay&, auto& b) { b[0] = 'X'; }, "not a Tempest Duel replay"},
      {"damaged", [](Replay&, auto& b) { b[b.size() / 2] ^= 1; }, "damaged or truncated (checksum mismatch)"},
      {"truncated", [](Replay&, auto& b) { b.resize(b.size() - 3); }, "damaged or truncated"},
      {"an event past the end", [](Replay& r, auto& b) { r.ticks = 10; b = EncodeReplay(r); }, "lies past the end"},
      {"an unknown key", [](Replay& r, auto& b) {
         // With a single key event, the key is the last byte of the body. The checksum fills size
         // - 8 to size - 1, which puts the key at size - 9.
         r.events = {{0, InputEvent::KeyDown(Key::A)}};
         b = EncodeReplay(r);
         b[b.size() - 9] = 250;  // the key byte, just before the checksum
         Reseal(b);
       }, "event 0: unknown key 250"},
      {"more ticks than an hour", [](Replay& r, auto& b) { r.ticks = 2147485309u; b = EncodeReplay(r); },
       "claims 2147485309 ticks; a replay holds at most 216000"},
  };
  for (const Case& c : cases) {
    Replay r = Sample();
    std::vector<std::uint8_t> bytes = EncodeReplay(r);
    c.spoil(r, bytes);
    Replay out;
    std::string error;
    EXPECT_FALSE(DecodeReplay(bytes, out, error)) << c.what;
    // Only part of the message has to match, so an entry may leave out the surrounding text.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

// Gives each test an empty user data folder. The process id in its name keeps test runs in
// parallel apart, and SetUp deletes what an earlier run may have left. The directory override and
// the log echo apply to the whole process, so TearDown sets both again.
class ReplayFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / ("tempest-replay-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    SetUserDataDirOverride(dir.string());
  }
  void TearDown() override {
    SetUserDataDirOverride("");
    std::filesystem::remove_all(dir);
    LogRing::SetEcho(true);
  }
  std::filesystem::path dir;
};

TEST_F(ReplayFolderTest, FilesLoadBackAndOnlyTheLastTwentyAreKept) {
  // Called for its side effect: the replays folder has to exist before the next line can write a
  // file into it.
  ReplayLibrary::Folder();
  std::ofstream(dir / "replays" / "notes.txt") << "not ours";
  std::vector<std::string> stored;
  for (int i = 0; i < 23; ++i) {
    Replay r = Sample();
    // The seed numbers each file, so the one loaded back can be recognised.
    r.seed = static_cast<std::uint64_t>(i);
    stored.push_back(ReplayLibrary::Store(r));
    ASSERT_FALSE(stored.back().empty());
  }
  const std::vector<std::string> kept = ReplayLibrary::List();
  ASSERT_EQ(kept.size(), 20u);
  // 23 stored and 20 kept means numbers 0, 1 and 2 are gone. The list runs from oldest to newest,
  // even though the files were written back to back.
  EXPECT_EQ(kept.front(), stored[3]) << "the three oldest went";
  EXPECT_EQ(kept.back(), stored[22]);
  EXPECT_TRUE(std::filesystem::exists(dir / "replays" / "notes.txt")) << "other files stay";
  Replay back;
  std::string error;
  ASSERT_TRUE(LoadReplayFile(kept.back(), back, error)) << error;
  EXPECT_EQ(back.seed, 22u);
  EXPECT_FALSE(LoadReplayFile((dir / "missing.tdreplay").string(), back, error));
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with "replay ".
  EXPECT_EQ(error.rfind("replay ", 0), 0u) << "the message names the file first: " << error;
}

}  // namespace
}  // namespace tempest::engine
