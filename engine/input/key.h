#pragma once
// Key: the keyboard keys the game and the app read, independent of any platform's key codes.
#include <cstdint>
#include <string_view>

namespace tempest::engine {

/// Gamepad buttons and the phone's Back button arrive as these keys too (see gamepad_map.h);
/// Escape is the Back key: Android's Back and a gamepad's Start press it.
enum class Key : std::uint8_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Left, Right, Up, Down,
  Space, Escape, Return, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,
  Back = Escape,
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// The key's name as written in scripts and logs ("Space", "F1"), or "None".
const char* KeyName(Key key);
/// The key with this name (as KeyName gives it), or Key::None.
Key KeyFromName(std::string_view name);

}  // namespace tempest::engine
