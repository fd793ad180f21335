/*
 * Checks that a recorded run can be repeated exactly. A script drives a Sandbox while a recorder
 * collects its input; the replay then goes through its file form and is fed to a second Sandbox,
 * and the world hashes are compared halfway and at the end. Other tests cover the recorder's
 * length limit and the switch from live to scripted input. Both runs must use the same seed and
 * the same step length, or the hashes differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/replay/replay_recorder.h"
#include "engine/replay/script_player.h"
#include "engine/replay/takeover_input.h"
#include "engine/replay/world_hash.h"
#include "tests/engine/replay/sandbox.h"

namespace tempest::engine {
namespace {

using testing::Sandbox;

// Runs, jumps by key and by button, throws crates, steers with the stick.
constexpr const char* kPlay = R"({"steps": [
  {"at": 0, "do": "hold", "key": "D", "for": 0.5},
  {"at": 0.3, "do": "tap", "key": "Space"},
  {"at": 0.6, "do": "tap", "key": "J"},
  {"at": 0.8, "do": "joystick", "value": -0.6, "for": 0.7},
  {"at": 1.2, "do": "tap", "control": "JumpButton"},
  {"at": 1.7, "do": "tap", "key": "J"},
  {"at": 2.0, "do": "hold", "key": "A", "for": 0.4},
  {"at": 3.0, "do": "stop"}]})";

// Carries a hash from the middle of the run besides the replay, so a mismatch can be placed before
// or after tick 60.
struct Recorded {
  Replay replay;
  std::uint64_t hashAt60 = 0;
};

// Plays the script once with a recorder attached, as the app records a fight.
Recorded RecordScriptedRun(std::uint64_t seed, std::uint32_t maxTicks = kMaxReplayTicks) {
  Sandbox s(seed);
  Replay header;
  header.seed = seed;
  // Attached before the first step, so that input on tick 0 is recorded too.
  auto& recorder = s.world.AddSystem<ReplayRecorder>(s.world, s.input.state(), header, maxTicks);
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(kPlay, "play.json", script, error)) << error;
  ScriptPlayer player(std::move(script), s.world, s.scripted(), &s.renderer);
  Recorded out;
  // Prepare queues the input for a tick and must run before that tick's step. It returns false at
  // the script's stop, which ends the loop.
  for (std::uint32_t tick = 0; player.Prepare(tick); ++tick) {
    s.world.Step(1.0f / 60.0f);
    // Ticks count from 0, so the sixtieth step is the one where tick is 59.
    if (tick + 1 == 60) out.hashAt60 = WorldHash(s.world);
  }
  EXPECT_EQ(player.errors(), 0);
  out.replay = recorder.Finish();
  return out;
}

TEST(ReplayPlayback, APlaybackOfARecordedRunReachesTheSameWorld) {
  LogRing::SetEcho(false);
  const Recorded first = RecordScriptedRun(11);
  // The script stops at 3.0 seconds, and 3 * 60 = 180.
  ASSERT_EQ(first.replay.ticks, 180u);
  EXPECT_GT(first.replay.events.size(), 10u);
  EXPECT_EQ(RecordScriptedRun(11).replay.endHash, first.replay.endHash) << "the same script twice";

  // The file form, played back into a fresh world.
  Replay loaded;
  std::string error;
  ASSERT_TRUE(DecodeReplay(EncodeReplay(first.replay), loaded, error)) << error;
  // The seed has to come from the replay, because the crates' places and sizes are drawn from the
  // world's random numbers.
  Sandbox s(loaded.seed);
  QueueReplay(loaded, s.scripted());
  std::uint64_t hashAt60 = 0;
  for (std::uint32_t tick = 0; tick < loaded.ticks; ++tick) {
    s.world.Step(1.0f / 60.0f);
    if (tick + 1 == 60) hashAt60 = WorldHash(s.world);
  }
  EXPECT_EQ(hashAt60, first.hashAt60);
  EXPECT_EQ(WorldHash(s.world), loaded.endHash);
  EXPECT_EQ(s.clicks, 1) << "the button tap came back as a pointer press";
  // Three crates from the Sandbox constructor and one for each of the two J taps.
  EXPECT_EQ(s.hero->crates, 5);
  LogRing::SetEcho(true);
}

// A run longer than a replay holds keeps its beginning; the world it ended on is not known.
TEST(ReplayPlayback, RecordingStopsAtItsLengthLimitWithANote) {
  LogRing::SetEcho(false);
  // The script still plays all its 180 ticks; only the recording ends at 60.
  const Recorded capped = RecordScriptedRun(11, 60);
  EXPECT_EQ(capped.replay.ticks, 60u);
  // Zero stands for an end state that is not known. Kept ticks are 0 to 59, so the last event must
  // lie below 60.
  EXPECT_EQ(capped.replay.endHash, 0u);
  ASSERT_FALSE(capped.replay.events.empty());
  EXPECT_LT(capped.replay.events.back().tick, 60u);
  EXPECT_TRUE(LogRing::Contains("Replay: 60 ticks recorded, as many as a replay holds"));
  LogRing::SetEcho(true);
}

// A live backend whose events must not reach the run while a script has the controls.
class LiveKeys : public InputBackend {
 public:
  // The counter belongs to the test, because the backend itself is handed over to the input
  // system.
  explicit LiveKeys(int* polls) : polls_(polls) {}
  void Poll(std::vector<InputEvent>& out) override {
    ++*polls_;
    // Presses D on every poll, so a single leaked event would show as a held key.
    out.push_back(InputEvent::KeyDown(Key::D));
  }

 private:
  int* polls_;
};

TEST(ReplayPlayback, TakeoverDrainsTheLiveInputAndFeedsOnlyTheScript) {
  World world;
  int polls = 0;
  auto& input = world.AddSystem<InputSystem>(std::make_unique<LiveKeys>(&polls));
  EXPECT_EQ(input.scripted(), nullptr);
  ScriptedInput& scripted = TakeoverInput::Install(input);
  EXPECT_EQ(input.scripted(), &scripted);
  EXPECT_EQ(&TakeoverInput::Install(input), &scripted) << "installed once";
  // Tick 1 is the second step, which is why the world is stepped twice before A is checked.
  scripted.QueueAt(1, InputEvent::KeyDown(Key::A));
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(polls, 2) << "the window is still pumped";
  EXPECT_FALSE(input.state().GetKey(Key::D));
  EXPECT_TRUE(input.state().GetKey(Key::A));
}

}  // namespace
}  // namespace tempest::engine
