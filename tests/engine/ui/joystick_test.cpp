#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tempest::engine {
namespace {

// A stick of radius 100 centred at (300, 300).
class StickScene : public testing::UiScene {
 protected:
  StickScene() { stick = Box("stick", {300, 300}, {200, 200})->AddComponent<Joystick>(); }
  Joystick* stick = nullptr;
};

TEST_F(StickScene, HorizontalFollowsTheKnobWhileHeldAndIsZeroAfterRelease) {
  EXPECT_EQ(Joystick::Active(), stick);
  EXPECT_EQ(stick->Horizontal(), 0.0f);
  script->PointerDown(0, {300, 300});
  script->PointerMove(0, {350, 300});
  Step();
  EXPECT_TRUE(stick->isHeld());
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
  EXPECT_NEAR(Input::Horizontal(), 0.5f, 1e-4f);  // game code may read either

  script->PointerMove(0, {100, 320});  // past the rim: clamped to the circle
  Step();
  EXPECT_LT(stick->Horizontal(), -0.98f);
  EXPECT_GE(stick->Horizontal(), -1.0f);

  script->PointerMove(0, {305, 380});  // straight up: inside the dead zone on x
  Step();
  EXPECT_EQ(stick->Horizontal(), 0.0f);

  script->PointerMove(0, {400, 300});
  script->PointerUp(0, {400, 300});
  Step();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->Horizontal(), 0.0f);
  EXPECT_EQ(Input::Horizontal(), 0.0f);
}

TEST_F(StickScene, SwitchedOffItReadsZeroAndIgnoresPointers) {
  script->PointerDown(0, {300, 300});
  script->PointerMove(0, {400, 300});
  Step();
  ASSERT_GT(stick->Horizontal(), 0.9f);
  stick->SetInputEnabled(false);
  EXPECT_EQ(stick->Horizontal(), 0.0f);
  script->PointerMove(0, {390, 300});
  script->PointerUp(0, {390, 300});
  script->PointerDown(1, {390, 300});
  Step();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(Input::Horizontal(), 0.0f);
  // A gamepad does not walk either while the stick is off.
  script->GamepadAxisTo(0, GamepadAxis::LeftX, 1.0f);
  Step();
  EXPECT_EQ(Input::Horizontal(), 0.0f);
  stick->SetInputEnabled(true);
  EXPECT_EQ(Input::Horizontal(), 1.0f);
}

TEST_F(StickScene, TheStickStaysHeldWhileAnotherFingerUsesAButton) {
  int attacks = 0;
  Button* attack = MakeButton("attack", {1600, 300}, {200, 200}, &attacks);
  script->PointerDown(0, {300, 300});
  script->PointerMove(0, {380, 300});  // walking right
  Step();
  script->PointerDown(1, {1600, 300});
  Step();
  EXPECT_TRUE(attack->isPressed());
  EXPECT_NEAR(stick->Horizontal(), 0.8f, 1e-4f);
  script->PointerMove(0, {390, 300});  // the stick keeps following its own finger
  script->PointerUp(1, {1600, 300});
  Step();
  EXPECT_EQ(attacks, 1);
  EXPECT_NEAR(stick->Horizontal(), 0.9f, 1e-4f);
  script->PointerDown(1, {320, 300});  // a second finger on the stick does not take it over
  Step();
  EXPECT_NEAR(stick->Horizontal(), 0.9f, 1e-4f);
  script->PointerUp(0, {390, 300});
  Step();
  EXPECT_EQ(stick->Horizontal(), 0.0f);
}

TEST_F(StickScene, AGamepadWalksWhenNobodyTouchesTheStick) {
  script->GamepadAxisTo(0, GamepadAxis::LeftX, -1.0f);
  Step();
  EXPECT_EQ(stick->Horizontal(), -1.0f);
  script->PointerDown(0, {300, 300});
  script->PointerMove(0, {350, 300});
  Step();
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);  // a finger on the stick wins
}

}  // namespace
}  // namespace tempest::engine
