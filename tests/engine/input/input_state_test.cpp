/*
 * Feeds scripted key, gamepad and pointer events through an input system and checks what each
 * frame then shows. A test queues events on the script, calls Frame() to have them read, and
 * queries the result either through the static Input facade or straight from the state. Down and
 * up answers last for one frame, so each press or release needs its own Frame() before the checks.
 * The last two tests use no fixture and cover the facade without a state and the key name table.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

namespace tempest::engine {
namespace {

class ScriptedFrames : public ::testing::Test {
 protected:
  void Frame() { system.ReadInput(); }
  InputSystem system;
  // Both references reach into system, so system has to stay declared above them: members are
  // initialised in declaration order.
  ScriptedInput& script = *system.scripted();
  InputState& state = system.state();
};

TEST_F(ScriptedFrames, KeysGoDownAreHeldAndComeUpOnTheirFrames) {
  script.PressKey(Key::A);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
  EXPECT_TRUE(Input::GetKey(Key::A));
  EXPECT_FALSE(Input::GetKeyUp(Key::A));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::A));
  EXPECT_TRUE(Input::GetKey(Key::A));
  script.ReleaseKey(Key::A);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::A));
  EXPECT_FALSE(Input::GetKey(Key::A));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(Key::A));

  // A tap within one frame is seen going down and up.
  script.PressKey(Key::Space);
  script.ReleaseKey(Key::Space);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(ScriptedFrames, AKeyHeldOnTwoDevicesStaysHeldUntilBothLetGo) {
  script.PressKey(Key::A);
  // Key A now has two holders, the keyboard and pad 0. Letting go on the keyboard alone gives no
  // key-up, and the key comes up when the second holder goes.
  script.GamepadButtonDown(0, GamepadButton::South);  // the pad's attack is the A key
  Frame();
  EXPECT_TRUE(state.GetKeyDown(Key::A));
  script.ReleaseKey(Key::A);
  Frame();
  EXPECT_TRUE(state.GetKey(Key::A));
  EXPECT_FALSE(state.GetKeyUp(Key::A));
  // Unplugging the pad lets go of everything it held.
  script.DisconnectGamepad(0);
  Frame();
  EXPECT_TRUE(state.GetKeyUp(Key::A));
  EXPECT_FALSE(state.GetKey(Key::A));
}

TEST_F(ScriptedFrames, GamepadDrivesTheFightersKeysAndTheHorizontalValue) {
  struct Case {
    GamepadButton button;
    Key key;
  };
  const Case cases[] = {{GamepadButton::South, Key::A},         {GamepadButton::East, Key::Space},
                        {GamepadButton::West, Key::Q},          {GamepadButton::North, Key::T},
                        {GamepadButton::LeftShoulder, Key::G},  {GamepadButton::RightShoulder, Key::C},
                        {GamepadButton::RightStick, Key::F},    {GamepadButton::Start, Key::Escape},
                        {GamepadButton::DpadUp, Key::Up},       {GamepadButton::DpadDown, Key::Down}};
  // Each button gets one frame for the press and one for the release, because the down and up
  // answers are gone a frame later. Releasing before the next case also keeps the keys from piling
  // up.
  for (const Case& c : cases) {
    script.GamepadButtonDown(1, c.button);
    Frame();
    EXPECT_TRUE(state.GetKeyDown(c.key)) << KeyName(c.key);
    script.GamepadButtonUp(1, c.button);
    Frame();
    EXPECT_TRUE(state.GetKeyUp(c.key)) << KeyName(c.key);
  }
  // Triggers fire skills 1 and 2, with a gap between press and release levels.
  script.GamepadAxisTo(1, GamepadAxis::TriggerLeft, 0.6f);
  Frame();
  EXPECT_TRUE(state.GetKeyDown(Key::S));
  // 0.6 pressed the key and 0.4 still holds it; the release comes somewhere between there and 0.1.
  script.GamepadAxisTo(1, GamepadAxis::TriggerLeft, 0.4f);
  Frame();
  EXPECT_TRUE(state.GetKey(Key::S));
  script.GamepadAxisTo(1, GamepadAxis::TriggerLeft, 0.1f);
  Frame();
  EXPECT_TRUE(state.GetKeyUp(Key::S));

  // Stick: the dead zone reads 0, full travel reads ±1; the d-pad overrides the stick.
  script.GamepadAxisTo(1, GamepadAxis::LeftX, 0.2f);
  Frame();
  EXPECT_EQ(Input::Horizontal(), 0.0f);
  script.GamepadAxisTo(1, GamepadAxis::LeftX, -1.0f);
  Frame();
  EXPECT_EQ(Input::Horizontal(), -1.0f);
  // The stick is still at -1 here, so a result of 1 shows that the d-pad replaces the stick value.
  // Adding the two would give 0.
  script.GamepadButtonDown(1, GamepadButton::DpadRight);
  Frame();
  EXPECT_EQ(Input::Horizontal(), 1.0f);
}

TEST_F(ScriptedFrames, EventsQueuedForAFrameArriveOnThatFrame) {
  // The first argument is the index of the poll that delivers the event, counted from 0. The later
  // event is queued first to show that the index decides, not the queueing order.
  script.QueueAt(2, InputEvent::KeyDown(Key::R));
  script.QueueAt(1, InputEvent::KeyDown(Key::L));
  Frame();  // poll 0
  EXPECT_FALSE(state.GetKey(Key::L));
  Frame();  // poll 1
  EXPECT_TRUE(state.GetKeyDown(Key::L));
  EXPECT_FALSE(state.GetKey(Key::R));
  Frame();
  EXPECT_TRUE(state.GetKeyDown(Key::R));
  // Just R's event is listed: L's belonged to the frame before and does not carry over.
  EXPECT_EQ(state.frameEvents().size(), 1u);
}

// A replay may press any number of fingers; the state holds a screen's worth and the rest,
// with their moves and lifts, go unseen.
TEST_F(ScriptedFrames, FingersPastTheScreensTenGoUnseen) {
  for (PointerId id = 0; id < 5000; ++id)
    script.Queue(InputEvent::Pointer(InputEventType::PointerDown, id, {0.5f, 0.5f}));
  // Ids 0 to 9 took the ten places, so 10 is the first finger left out. Its move must neither add
  // a pointer nor leave an event.
  script.Queue(InputEvent::Pointer(InputEventType::PointerMove, 10, {0.1f, 0.1f}));
  Frame();
  EXPECT_EQ(state.pointers().size(), InputState::kMaxFingers);
  EXPECT_EQ(state.pointerEvents().size(), InputState::kMaxFingers) << "no event for an unseen finger";
  EXPECT_EQ(state.FindPointer(10), nullptr);
  script.Queue(InputEvent::Pointer(InputEventType::PointerUp, 3, {0.5f, 0.5f}));
  Frame();
  Frame();
  // The earlier press of 4999 found no room and was forgotten. With finger 3 lifted nine are held,
  // so this new press is taken.
  script.Queue(InputEvent::Pointer(InputEventType::PointerDown, 4999, {0.2f, 0.2f}));
  Frame();
  EXPECT_NE(state.FindPointer(4999), nullptr) << "a lifted finger makes room";
}

TEST(InputFacade, WithNoStateNothingIsPressed) {
  // The facade reads a state shared by the whole process, so a live one would make these checks
  // test something else.
  if (InputState::Current()) GTEST_SKIP() << "another test keeps an input state alive";
  EXPECT_FALSE(Input::GetKey(Key::A));
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_EQ(Input::Horizontal(), 0.0f);
  EXPECT_TRUE(Input::pointers().empty());
}

TEST(KeyNames, RoundTrip) {
  // Starts at 1, which leaves out the key with value 0. Below, "Back" is accepted as a second name
  // for Escape, and an unknown name gives None instead of failing.
  for (int k = 1; k < kKeyCount; ++k) EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k));
  EXPECT_EQ(KeyFromName("Back"), Key::Escape);
  EXPECT_EQ(KeyFromName("nope"), Key::None);
}

}  // namespace
}  // namespace tempest::engine
