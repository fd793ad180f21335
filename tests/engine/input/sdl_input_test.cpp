/*
 * Pushes hand-made SDL events into SDL's queue and checks that the backend turns them into the
 * engine's keys, gamepad state and pointers. The fixture's helpers each fill in one kind of event
 * and push it; Frame() then has the input system drain the queue and returns the updated state.
 * SDL must be running before the first push and until the input system is gone, which SetUp and
 * TearDown see to.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/sdl_input_backend.h"

namespace tempest::engine {
namespace {

// Events pushed into SDL's own queue, read the way the game reads them; SDL's event and
// game-controller subsystems run without a display.
class SdlEvents : public ::testing::Test {
 protected:
  // Done here and not in a constructor because ASSERT_EQ returns from the function, and a fatal
  // failure in SetUp keeps the test body from running.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    system = std::make_unique<InputSystem>(std::make_unique<SdlInputBackend>());
  }
  void TearDown() override {
    // The backend is destroyed while SDL is still up, so nothing in its teardown runs after
    // SDL_Quit.
    system.reset();
    SDL_Quit();
  }
  // SDL copies the event into its queue and returns 1 when it was added, 0 when a filter dropped
  // it and a negative value on error. A failed assert leaves just this helper; the calling test
  // goes on.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // Shares its name with the Key type. Tests can still write Key::Back, because a name before ::
  // is looked up among types and namespaces only.
  void Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    Push(e);
  }
  void PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    Push(e);
  }
  // SDL axis values are signed 16-bit, so 32767 is full travel to the right or a trigger pulled
  // all the way.
  void PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    Push(e);
  }
  // SDL gives touch positions as fractions from 0 to 1 with y growing downwards.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  // Returns a reference to the live state, so a test that keeps it sees the results of later
  // frames too.
  InputState& Frame() {
    system->ReadInput();
    return system->state();
  }
  std::unique_ptr<InputSystem> system;
};

TEST_F(SdlEvents, EscapeAndAndroidBackAreTheBackKeyAndRepeatsAreIgnored) {
  Key(SDL_KEYDOWN, SDLK_AC_BACK);
  EXPECT_TRUE(Frame().GetKeyDown(Key::Back));
  // The release has to be read before Escape goes down: both codes lead to the same key, and one
  // already held would show no new press.
  Key(SDL_KEYUP, SDLK_AC_BACK);
  Frame();
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_TRUE(Frame().GetKeyDown(Key::Escape));
  Key(SDL_KEYDOWN, SDLK_ESCAPE, 1);  // auto-repeat while held
  EXPECT_FALSE(Frame().GetKeyDown(Key::Escape));
  Key(SDL_KEYDOWN, SDLK_RIGHT);
  Key(SDL_KEYDOWN, SDLK_F1);
  const InputState& s = Frame();
  EXPECT_TRUE(s.GetKey(Key::Right));
  EXPECT_TRUE(s.GetKeyDown(Key::F1));
  EXPECT_TRUE(s.GetKey(Key::Escape));
}

TEST_F(SdlEvents, ControllerButtonsAxesAndUnplugMapToTheGamesKeys) {
  // No device-added event is sent for this instance id; the first button event alone is enough to
  // connect it as gamepad 0.
  const SDL_JoystickID pad = 7;
  PadButton(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_A);
  PadButton(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_START);
  InputState& s = Frame();
  EXPECT_TRUE(s.gamepad(0).connected);
  EXPECT_TRUE(s.GetKeyDown(Key::A));     // attack
  EXPECT_TRUE(s.GetKeyDown(Key::Back));  // Start is Back
  PadButton(SDL_CONTROLLERBUTTONUP, pad, SDL_CONTROLLER_BUTTON_START);
  PadButton(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_B);
  PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Frame();
  EXPECT_TRUE(s.GetKeyDown(Key::Space));  // jump
  EXPECT_TRUE(s.GetKeyDown(Key::D));      // skill 2
  EXPECT_FLOAT_EQ(s.Horizontal(), 1.0f);
  // The stick is still fully right, so -1 shows the d-pad winning over it.
  PadButton(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Frame();
  EXPECT_FLOAT_EQ(s.Horizontal(), -1.0f);

  // A, Space, D, the stick and the d-pad are still held at this point. Removal must let go of them
  // in the same frame, with key-ups for the buttons and a horizontal value of 0.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = pad;
  Push(removed);
  Frame();
  EXPECT_FALSE(s.gamepad(0).connected);
  EXPECT_TRUE(s.GetKeyUp(Key::A));
  EXPECT_TRUE(s.GetKeyUp(Key::Space));
  EXPECT_FALSE(s.GetKey(Key::D));
  EXPECT_EQ(s.Horizontal(), 0.0f);
}

TEST_F(SdlEvents, EachFingerIsItsOwnPointerAndTouchMiceAreDropped) {
  Finger(SDL_FINGERDOWN, 100, 0.25f, 0.75f);
  Finger(SDL_FINGERDOWN, 200, 0.75f, 0.25f);
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;  // SDL's copy of the first touch
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  Push(mouse);
  InputState& s = Frame();
  ASSERT_EQ(s.pointerEvents().size(), 2u);
  // The backend picks its own pointer ids, so the test reads them from the events, in the order
  // the fingers landed, and does not expect 100 and 200.
  const PointerId a = s.pointerEvents()[0].pointer, b = s.pointerEvents()[1].pointer;
  EXPECT_NE(a, b);
  EXPECT_NE(a, kMousePointer);
  // Fractions of the picture, y up (SDL's touch y runs down).
  EXPECT_EQ(s.FindPointer(a)->position, glm::vec2(0.25f, 0.25f));
  // SDL's y of 0.25 becomes 1 - 0.25 = 0.75. Quarters are exact in binary, so comparing with == is
  // fine.
  EXPECT_EQ(s.FindPointer(b)->position, glm::vec2(0.75f, 0.75f));
  Finger(SDL_FINGERUP, 100, 0.25f, 0.75f);
  Finger(SDL_FINGERMOTION, 200, 0.5f, 0.5f);
  Frame();
  EXPECT_FALSE(s.FindPointer(a));
  EXPECT_EQ(s.FindPointer(b)->position, glm::vec2(0.5f, 0.5f));
}

}  // namespace
}  // namespace tempest::engine
