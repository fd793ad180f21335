#pragma once
// InputEvent: one thing a player did (a key, a pointer, a gamepad), in the form every input
// backend hands over and replays record.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/input/key.h"

namespace tempest::engine {

/// The mouse is pointer -1; touch fingers and scripted pointers use 0 and up.
using PointerId = std::int32_t;
inline constexpr PointerId kMousePointer = -1;

/// Gamepad buttons by position (SDL GameController's layout: South is A on an Xbox pad).
enum class GamepadButton : std::uint8_t {
  South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder,
  RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Count,
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

/// Stick axes run from -1 to 1 (y down, as pads report it); triggers from 0 to 1.
enum class GamepadAxis : std::uint8_t {
  LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count,
};
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

/// At most this many gamepads are read at once; further pads are ignored (logged).
inline constexpr int kMaxGamepads = 4;

enum class InputEventType : std::uint8_t {
  KeyDown,
  KeyUp,
  PointerDown,   // pointer, position
  PointerMove,   // pointer, position
  PointerUp,     // pointer, position
  Scroll,        // value: wheel steps, positive away from the player
  GamepadAdded,  // device
  GamepadRemoved,
  GamepadButtonDown,  // device, button
  GamepadButtonUp,
  GamepadAxisMotion,  // device, axis, value
};

/// Positions are fractions of the game's picture: (0, 0) its bottom-left corner, (1, 1) its
/// top-right, so scripts and replays do not depend on the window size.
struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  Key key = Key::None;
  PointerId pointer = kMousePointer;
  glm::vec2 position{0.0f};
  std::uint8_t device = 0;  // gamepad slot, 0 .. kMaxGamepads-1
  GamepadButton button = GamepadButton::South;
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0.0f;

  static InputEvent KeyDown(Key k) { return {InputEventType::KeyDown, k}; }
  static InputEvent KeyUp(Key k) { return {InputEventType::KeyUp, k}; }
  static InputEvent Pointer(InputEventType t, PointerId id, glm::vec2 normalized) {
    InputEvent e;
    e.type = t;
    e.pointer = id;
    e.position = normalized;
    return e;
  }
  static InputEvent Gamepad(InputEventType t, int device) {
    InputEvent e;
    e.type = t;
    e.device = static_cast<std::uint8_t>(device);
    return e;
  }
  static InputEvent Button(int device, GamepadButton b, bool down) {
    InputEvent e = Gamepad(down ? InputEventType::GamepadButtonDown : InputEventType::GamepadButtonUp, device);
    e.button = b;
    return e;
  }
  static InputEvent Axis(int device, GamepadAxis a, float v) {
    InputEvent e = Gamepad(InputEventType::GamepadAxisMotion, device);
    e.axis = a;
    e.value = v;
    return e;
  }
};

}  // namespace tempest::engine
