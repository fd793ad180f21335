#include "engine/input/gamepad_map.h"

namespace tempest::engine {

// Face buttons carry the fight's most frequent actions (attack under the right thumb, jump
// beside it), shoulders the held ones (defend, charge), triggers and the right stick the
// skills; Start is Back, as on a phone. The d-pad's left and right walk, its up and down
// cycle the selection like the arrow keys.
Key KeyForGamepadButton(GamepadButton button) {
  switch (button) {
    case GamepadButton::South: return Key::A;          // attack
    case GamepadButton::East: return Key::Space;       // jump
    case GamepadButton::West: return Key::Q;           // dash attack
    case GamepadButton::North: return Key::T;          // teleport
    case GamepadButton::LeftShoulder: return Key::G;   // defend
    case GamepadButton::RightShoulder: return Key::C;  // charge
    case GamepadButton::RightStick: return Key::F;     // skill 3
    case GamepadButton::Back: return Key::F;           // skill 3, for pads without a stick click
    case GamepadButton::Start: return Key::Back;
    case GamepadButton::DpadUp: return Key::Up;
    case GamepadButton::DpadDown: return Key::Down;
    default: return Key::None;
  }
}

Key KeyForGamepadTrigger(GamepadAxis axis) {
  switch (axis) {
    case GamepadAxis::TriggerLeft: return Key::S;   // skill 1
    case GamepadAxis::TriggerRight: return Key::D;  // skill 2
    default: return Key::None;
  }
}

}  // namespace tempest::engine
