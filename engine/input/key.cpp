/*
 * Converts between keys and their text names through one table indexed by the enum's value.
 */
#include "engine/input/key.h"

namespace tempest::engine {

namespace {
// Must follow the order of Key entry for entry. A key added to the enum alone would shift the
// names after it and leave a null at the end.
constexpr const char* kNames[kKeyCount] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3",
    "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Left", "Right", "Up", "Down",
    "Space", "Escape", "Return", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12"};
}  // namespace

const char* KeyName(Key key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kNames[i] : "None";
}

// "Back" is accepted as a second name for Escape, so KeyName turns it back into "Escape". "None"
// and unknown names both give Key::None.
Key KeyFromName(std::string_view name) {
  // The whole text is the name: "Left\0junk" is no key.
  if (name == "Back") return Key::Back;
  for (int i = 1; i < kKeyCount; ++i)
    if (name == kNames[i]) return static_cast<Key>(i);
  return Key::None;
}

}  // namespace tempest::engine
