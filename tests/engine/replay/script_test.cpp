/*
 * Checks the input scripts from text to effect. The InputScript tests parse JSON and look at the
 * resulting steps or at the error message. The ScriptPlayerTest tests run a script against a
 * Sandbox, calling Prepare and then Step for each tick, and observe keys, clicks and the stick
 * from a callback after the step. The callback counts from 1 while scripts count from 0, so input
 * given at script tick n is seen by callback n + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/replay/input_script.h"
#include "engine/replay/script_player.h"
#include "tests/engine/replay/sandbox.h"

namespace tempest::engine {
namespace {

using testing::Sandbox;

// For scripts meant to be valid. A parse error fails the test without ending it, and "test.json"
// is the name that later log messages carry.
InputScript Parse(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, "test.json", script, error)) << error;
  return script;
}

TEST(InputScript, StepsReadInTickOrderWithTheirTargets) {
  // Seconds turn into ticks at 60 per second: 0.5 becomes 30, 1.0 becomes 60 and a "for" of 0.25
  // becomes 15. The tap at tick 3 is second in the text but comes first once sorted.
  const InputScript s = Parse(R"({"steps": [
    {"at": 1.0, "do": "hold", "key": "Space", "for": 0.25, "comment": "jump"},
    {"tick": 3, "do": "tap", "control": "HUD/Controls/JumpButton"},
    {"at": 0.5, "do": "joystick", "value": -0.5},
    {"at": 0.5, "do": "press", "point": [0.25, 0.75]},
    {"at": 2, "do": "joystick", "release": true},
    {"at": 3, "do": "screenshot", "file": "a.png"},
    {"at": 4, "do": "stop"}]})");
  ASSERT_EQ(s.steps.size(), 7u);
  EXPECT_EQ(s.steps[0].tick, 3u);
  EXPECT_EQ(s.steps[0].control, "HUD/Controls/JumpButton");
  EXPECT_EQ(s.steps[1].action, ScriptAction::Joystick);  // same tick: file order kept
  EXPECT_FLOAT_EQ(s.steps[1].value, -0.5f);
  EXPECT_EQ(s.steps[2].target, ScriptTarget::Point);
  EXPECT_EQ(s.steps[2].point, glm::vec2(0.25f, 0.75f));
  EXPECT_EQ(s.steps[3].tick, 60u);
  EXPECT_EQ(s.steps[3].key, Key::Space);
  EXPECT_EQ(s.steps[3].durationTicks, 15u);
  // The pointer still names the step's place in the file, not its place after sorting, so messages
  // lead to the right line of the script.
  EXPECT_EQ(s.steps[3].pointer, "/steps/0");
  EXPECT_TRUE(s.steps[4].release);
  EXPECT_EQ(s.steps[5].file, "a.png");
  EXPECT_EQ(s.steps[6].action, ScriptAction::Stop);
}

TEST(InputScript, BadScriptsNameTheFilePointerAndProblem) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The path in a message goes down to the field at fault, or stops at the step when a field is
  // missing or several exclude each other. A hold of 0.001 seconds is 0.06 of a tick and is
  // refused, not rounded up. The key containing a NUL must be reported whole; a reader that
  // stopped at the NUL would see just "Left".
  const Case cases[] = {
      {R"({"steps": [)", "test.json (root): malformed JSON"},
      {R"([1, 2])", "test.json (root): expected an object"},
      {R"({"step": []})", "test.json /step: unexpected field \"step\""},
      {R"({"steps": {}})", "test.json /steps: expected an array of steps"},
      {R"({"steps": [7]})", "test.json /steps/0: expected a step object, found number"},
      {R"({"steps": [{"do": "stop"}]})", "test.json /steps/0: expected exactly one of \"at\" (seconds) or \"tick\""},
      {R"({"steps": [{"at": 1, "tick": 2, "do": "stop"}]})", "/steps/0: expected exactly one of \"at\""},
      {R"({"steps": [{"at": -1, "do": "stop"}]})", "test.json /steps/0/at: expected seconds from 0"},
      {R"({"steps": [{"tick": 1.5, "do": "stop"}]})", "/steps/0/tick: expected a whole number of ticks"},
      {R"({"steps": [{"at": 0}]})", "/steps/0: missing \"do\""},
      {R"({"steps": [{"at": 0, "do": "jump"}]})", "/steps/0/do: unknown action \"jump\""},
      {R"({"steps": [{"at": 0, "do": "press"}]})", "/steps/0: expected exactly one of \"key\", \"control\" or \"point\""},
      {R"({"steps": [{"at": 0, "do": "press", "key": "Spcae"}]})", "/steps/0/key: unknown key \"Spcae\""},
      {R"({"steps": [{"at": 0, "do": "press", "key": "A", "control": "B"}]})", "/steps/0: expected exactly one of"},
      {R"({"steps": [{"at": 0, "do": "tap", "point": [0.5]}]})", "/steps/0/point: expected [x, y]"},
      {R"({"steps": [{"at": 0, "do": "tap", "point": [1.5, 0]}]})", "/steps/0/point: x and y must lie from 0 to 1"},
      {R"({"steps": [{"at": 0, "do": "hold", "key": "A"}]})", "/steps/0: a hold needs \"for\""},
      {R"({"steps": [{"at": 0, "do": "hold", "key": "A", "for": 0.001}]})", "/steps/0/for: shorter than one tick"},
      {R"({"steps": [{"at": 0, "do": "tap", "key": "A", "for": 1}]})", "/steps/0/for: unexpected field \"for\""},
      {R"({"steps": [{"at": 0, "do": "joystick"}]})", "/steps/0: expected either \"value\""},
      {R"({"steps": [{"at": 0, "do": "joystick", "value": 2}]})", "/steps/0/value: expected a number from -1 to 1"},
      {R"({"steps": [{"at": 0, "do": "joystick", "release": true, "for": 1}]})", "/steps/0/for: a release takes no duration"},
      {R"({"steps": [{"at": 0, "do": "screenshot"}]})", "/steps/0: a screenshot needs \"file\""},
      {R"({"steps": [{"at": 0, "do": "stop"}, {"at": 1, "do": "press", "control": ""}]})",
       "/steps/1/control: expected a control's name or path, found an empty text"},
      // Values from outside that a careless reader turns into something else.
      {R"({"steps": [{"at": 1e400, "do": "stop"}]})", "test.json (root): malformed JSON: number overflow"},
      {R"({"steps": [{"at": 0, "do": "press", "key": "Left\u0000junk"}]})",
       "/steps/0/key: unknown key \"Left\\u0000junk\""},
      {R"({"steps": [{"at": 0, "do": "tap", "point": [1e300, 0]}]})", "/steps/0/point: x and y must lie from 0 to 1"},
      {R"({"steps": [{"at": 0, "do": "joystick", "value": -1e300}]})", "/steps/0/value: expected a number from -1 to 1"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "test.json", script, error)) << c.text;
    // Looks for part of the message, so entries may leave out the file name.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
  }
  std::string error;
  InputScript script;
  // Bytes 0 to 255 open the 256 levels allowed, so the bracket at byte 256 is the first one too
  // many. The error is compared in full, which pins down that offset.
  EXPECT_FALSE(ParseInputScript(std::string(100000, '[') + std::string(100000, ']'), "deep.json", script, error));
  EXPECT_EQ(error, "deep.json (root): nested deeper than 256 levels at byte 256");
  EXPECT_FALSE(LoadInputScript("/nonexistent/script.json", script, error));
  EXPECT_EQ(error, "/nonexistent/script.json (root): cannot be read");
  // Reading this one would never finish, so the refusal has to come from the kind of file and not
  // from its contents.
  EXPECT_FALSE(LoadInputScript("/dev/zero", script, error)) << "endless, and no file of ours";
  EXPECT_EQ(error, "/dev/zero (root): not a regular file");
}

// Holds a Sandbox and the player that drives it. The player is given references into the sandbox,
// so the sandbox is declared first and destroyed last. The log is emptied before each test, so a
// message found belongs to that test.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }

  /// Runs the script to its stop (or `limit` ticks) the way the app does: prepare, then tick.
  int Play(const std::string& text, int limit = 600, ScriptSeat seat = {}) {
    // Kept in a member so that a test can still ask for errors() and finished() after Play
    // returns.
    player = std::make_unique<ScriptPlayer>(Parse(text), sandbox.world, sandbox.scripted(), &sandbox.renderer,
                                            std::move(seat));
    int ticks = 0;
    // The limit is tested first, so a script without a stop ends there and no further tick is
    // prepared.
    while (ticks < limit && player->Prepare(static_cast<std::uint32_t>(ticks))) {
      sandbox.world.Step(1.0f / 60.0f);
      ++ticks;
      // Called after the step with the number of steps done, so the first call passes 1 although
      // the script's tick was 0.
      onTick(ticks);
    }
    return ticks;
  }

  Sandbox sandbox;
  std::unique_ptr<ScriptPlayer> player;
  // Does nothing by default, so Play can call it unchecked. A test that wants to watch must set it
  // before Play.
  std::function<void(int)> onTick = [](int) {};
};

TEST_F(ScriptPlayerTest, KeysAreHeldForTheirTicksAndStopEndsTheRun) {
  std::vector<int> heldTicks;
  onTick = [&](int tick) {
    if (Input::GetKey(Key::D)) heldTicks.push_back(tick);
  };
  // 0.05 seconds times 60 is a hold of three ticks.
  const int ran = Play(R"({"steps": [
    {"tick": 2, "do": "hold", "key": "D", "for": 0.05},
    {"tick": 10, "do": "stop"}]})");
  // A stop at tick 10 lets ticks 0 to 9 run and keeps tick 10 from starting.
  EXPECT_EQ(ran, 10);
  // Read by ticks 3, 4 and 5 (the ticks run after 2, 3 and 4), let go for the sixth.
  EXPECT_EQ(heldTicks, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(player->errors(), 0);
  EXPECT_TRUE(player->finished());
}

TEST_F(ScriptPlayerTest, TapsFindControlsByPathOrNameAndHoldsKeepThemDown) {
  bool heldAtTick5 = false;
  onTick = [&](int tick) {
    // The hold starts at tick 3 and lasts 0.1 * 60 = 6 ticks, so the callback's tick 5 falls well
    // inside it.
    if (tick == 5) heldAtTick5 = sandbox.jump->isPressed();
  };
  Play(R"({"steps": [
    {"tick": 0, "do": "tap", "control": "HUD/Controls/JumpButton"},
    {"tick": 3, "do": "hold", "control": "JumpButton", "for": 0.1},
    {"tick": 20, "do": "press", "point": [0.5, 0.5]},
    {"tick": 21, "do": "release", "point": [0.5, 0.5]},
    {"tick": 30, "do": "stop"}]})");
  // One click comes from the tap and one from the hold. The press in the middle of the screen hits
  // no button and adds none.
  EXPECT_EQ(sandbox.clicks, 2);
  EXPECT_TRUE(heldAtTick5);
  EXPECT_FALSE(sandbox.jump->isPressed());
  EXPECT_EQ(player->errors(), 0);
}

TEST_F(ScriptPlayerTest, TheStickIsHeldAtTheValueAskedFor) {
  std::vector<float> values;
  // Called once per step, so values[i] is what the stick gave at script tick i.
  onTick = [&](int) { values.push_back(Input::Horizontal()); };
  Play(R"({"steps": [
    {"tick": 1, "do": "joystick", "value": 0.75},
    {"tick": 3, "do": "joystick", "value": -0.4, "for": 0.05},
    {"tick": 8, "do": "stop"}]})");
  ASSERT_EQ(values.size(), 8u);
  // Nothing has been asked for at tick 0, so the stick rests at exactly zero.
  EXPECT_EQ(values[0], 0.0f);
  EXPECT_NEAR(values[1], 0.75f, 1e-4f);
  EXPECT_NEAR(values[2], 0.75f, 1e-4f);
  // The second step takes over the stick while the first still holds it, with no release in
  // between. Its 0.05 seconds cover ticks 3, 4 and 5.
  EXPECT_NEAR(values[3], -0.4f, 1e-4f);
  EXPECT_NEAR(values[5], -0.4f, 1e-4f);
  EXPECT_EQ(values[6], 0.0f) << "let go after its three ticks";
  EXPECT_FALSE(sandbox.stick->isHeld());
}

TEST_F(ScriptPlayerTest, StepsThatCannotRunAreLoggedAndCounted) {
  Play(R"({"steps": [
    {"tick": 0, "do": "tap", "control": "NoSuchButton"},
    {"tick": 0, "do": "tap", "control": "HUD"},
    {"tick": 1, "do": "release", "key": "A"},
    {"tick": 1, "do": "joystick", "release": true},
    {"tick": 2, "do": "press", "key": "A"},
    {"tick": 2, "do": "press", "key": "A"},
    {"tick": 3, "do": "screenshot", "file": "never.png"},
    {"tick": 4, "do": "stop"}]})");
  // Steps 0, 1, 2, 3 and 5 fail. The first press of A succeeds, and the skipped screenshot is
  // logged but not counted as an error.
  EXPECT_EQ(player->errors(), 5);
  EXPECT_TRUE(LogRing::Contains("Script test.json /steps/0 (tick 0): no control 'NoSuchButton' is shown"));
  EXPECT_TRUE(LogRing::Contains("/steps/1 (tick 0): 'HUD' is not a UI control"));
  EXPECT_TRUE(LogRing::Contains("/steps/2 (tick 1): nothing holds key:A to release"));
  EXPECT_TRUE(LogRing::Contains("/steps/5 (tick 2): key:A is already held"));
  EXPECT_TRUE(LogRing::Contains("screenshot never.png skipped"));
}

// Presses pile up as a hostile script likes; a screen takes ten fingers and the rest are refused,
// each at the cost of one look over what is held.
TEST_F(ScriptPlayerTest, AtMostTenPointersAreHeldAtOnce) {
  std::string text = R"({"steps": [)";
  // Every press has its own point, i / 3000 across the screen, and all fall on tick 0. Each entry
  // ends in a comma, which the stop step added after the loop makes valid JSON.
  for (int i = 0; i < 3000; ++i)
    text += R"({"tick": 0, "do": "press", "point": [)" + std::to_string(i / 3000.0) + R"(, 0.5]},)";
  text += R"({"tick": 2, "do": "stop"}]})";
  Play(text);
  // 3000 presses less the ten accepted. Refused presses do not end the run.
  EXPECT_EQ(player->errors(), 2990);
  EXPECT_TRUE(LogRing::Contains("/steps/2999 (tick 0): already holds 10 pointers"));
  // The script releases nothing, so its fingers are still down after the stop. The mouse is left
  // out, as it is not one of them.
  const auto fingers = std::count_if(Input::pointers().begin(), Input::pointers().end(),
                                     [](const Pointer& p) { return p.id != kMousePointer && p.down; });
  EXPECT_EQ(fingers, 10);
}

// A side without a screen: its controls become the keys its seat names and its stick the
// values the seat is handed; the screen's own controls stay untouched.
TEST_F(ScriptPlayerTest, ASeatTakesControlsAsKeysAndTheStickAsValues) {
  std::vector<std::pair<float, bool>> stick;
  ScriptSeat seat;
  // Answers with the key a control stands for, or with Key::None and the reason in problem, which
  // ends up in the log.
  seat.controlKey = [&](const GameObject& control, std::string& problem) {
    if (&control == &sandbox.jump->gameObject()) return Key::Space;
    problem = control.name() + " stands for no key";
    return Key::None;
  };
  // Records each call, so the test sees how often the seat is told about the stick as well as what
  // it is told.
  seat.stick = [&](float value, bool held) { stick.emplace_back(value, held); };
  std::vector<int> spaceTicks;
  onTick = [&](int tick) {
    if (Input::GetKey(Key::Space)) spaceTicks.push_back(tick);
  };
  Play(R"({"steps": [
    {"tick": 1, "do": "hold", "control": "JumpButton", "for": 0.05},
    {"tick": 2, "do": "joystick", "value": -0.5, "for": 0.05},
    {"tick": 6, "do": "tap", "control": "HUD"},
    {"tick": 8, "do": "stop"}]})",
       600, std::move(seat));
  // The hold covers script ticks 1, 2 and 3, which the callback sees as 2, 3 and 4.
  EXPECT_EQ(spaceTicks, (std::vector<int>{2, 3, 4}));
  // The button was held only as a key, so no pointer touched it and its listener never ran.
  EXPECT_EQ(sandbox.clicks, 0);
  EXPECT_FALSE(sandbox.stick->isHeld());
  // The seat hears about the stick twice, once when it is taken and once when it is let go, and
  // not on every tick in between.
  EXPECT_EQ(stick, (std::vector<std::pair<float, bool>>{{-0.5f, true}, {0.0f, false}}));
  EXPECT_EQ(player->errors(), 1);
  EXPECT_TRUE(LogRing::Contains("/steps/2 (tick 6): HUD stands for no key"));
}

}  // namespace
}  // namespace tempest::engine
