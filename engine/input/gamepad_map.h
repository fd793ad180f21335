#pragma once
// Gamepad map: which key a gamepad button or trigger presses, so a pad plays like the keyboard
// bindings (attack A, jump Space, defend G, charge C, teleport T, dash Q, skills S/D/F, Back).
#include "engine/input/input_event.h"
#include "engine/input/key.h"

namespace tempest::engine {

/// The key a button presses, or Key::None (d-pad left/right feed the horizontal value instead).
Key KeyForGamepadButton(GamepadButton button);
/// The key a trigger presses (left: skill 1 S, right: skill 2 D), or Key::None for sticks.
Key KeyForGamepadTrigger(GamepadAxis axis);

}  // namespace tempest::engine
