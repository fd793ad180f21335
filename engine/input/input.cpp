/*
 * Turns a stream of input events into per-frame state that game code can query. BeginFrame drops
 * the last frame's edges and events, then Apply takes the new ones in order, handling keys and
 * pointers itself and passing gamepad events to ApplyGamepad. Both go through SetKeySource, where
 * press and release edges arise. BeginFrame has to run before a frame's Apply calls, since it
 * would wipe the edges they set. Held keys, pad state and the on-screen stick carry over between
 * frames. The static Input calls read whichever state is last in the shared Live list.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/gamepad_map.h"

namespace tempest::engine {

namespace {
constexpr std::uint8_t kKeyboardSource = 1;
// Slot 0 gets 2 and slot 3 gets 16, so four pads and the keyboard's 1 share one byte without
// overlapping.
constexpr std::uint8_t PadSource(int slot) { return static_cast<std::uint8_t>(2u << slot); }

// Live states, the current one last. A list rather than a chain of "previous" pointers so
// states may die in any order (tests make several).
std::vector<InputState*>& Live() {
  static std::vector<InputState*> live;
  return live;
}
}  // namespace

InputState::InputState() {
  pointers_.reserve(kMaxFingers + 1);  // and the mouse
  pointerEvents_.reserve(64);
  frameEvents_.reserve(64);
  Live().push_back(this);
}

InputState::~InputState() { std::erase(Live(), this); }

InputState* InputState::Current() { return Live().empty() ? nullptr : Live().back(); }

// Erasing before the push keeps one entry per state. When the current state dies, the one before
// it in the list takes over.
void InputState::MakeCurrent() {
  std::erase(Live(), this);
  Live().push_back(this);
}

// held_, pads_ and the stick values are left alone: they describe what is still going on, not what
// happened in one frame.
void InputState::BeginFrame() {
  pressed_.fill(false);
  released_.fill(false);
  anyKeyDown_ = false;
  pointerEvents_.clear();
  frameEvents_.clear();
  scroll_ = 0.0f;
  // Fingers lifted last frame leave now; the mouse stays listed once it was seen.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down && p.id != kMousePointer; });
  ++frame_;
}

void InputState::Reset() {
  held_.fill(0);
  pressed_.fill(false);
  released_.fill(false);
  pointers_.clear();
  for (GamepadState& pad : pads_) {
    pad.buttons.fill(false);
    pad.axes.fill(0.0f);
  }
  for (auto& t : triggerKeys_) t.fill(false);
  stickValue_ = 0.0f;
  stickHeld_ = false;
}

// Finds the entry for an id, or adds one if asked. The result points into pointers_, so it must
// not be kept once the list may change.
Pointer* InputState::PointerSlot(PointerId id, bool create) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  if (!create) return nullptr;
  // The mouse is exempt from the limit. A finger lifted this frame still counts, because its entry
  // stays until the next BeginFrame.
  if (id != kMousePointer && std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) {
                               return p.id != kMousePointer;
                             }) >= static_cast<std::ptrdiff_t>(kMaxFingers))
    return nullptr;
  Pointer& p = pointers_.emplace_back();
  p.id = id;
  return &p;
}

const Pointer* InputState::FindPointer(PointerId id) const {
  for (const Pointer& p : pointers_)
    if (p.id == id && (p.down || p.id == kMousePointer)) return &p;
  return nullptr;
}

// An edge is noted only when the byte leaves or reaches zero. If the keyboard holds A (1) and pad
// 0 presses it too (3), there is no second press; the keyboard letting go leaves 2, and only the
// pad's release brings 0 and the released edge. A press and release within one frame sets both
// edges, so a short tap is not lost.
void InputState::SetKeySource(Key key, std::uint8_t sourceBit, bool down) {
  if (key == Key::None || static_cast<int>(key) >= kKeyCount) return;
  std::uint8_t& held = held_[Index(key)];
  const std::uint8_t before = held;
  held = down ? static_cast<std::uint8_t>(held | sourceBit) : static_cast<std::uint8_t>(held & ~sourceBit);
  if (before == 0 && held != 0) {
    pressed_[Index(key)] = true;
    anyKeyDown_ = true;
  } else if (before != 0 && held == 0) {
    released_[Index(key)] = true;
  }
}

// Keys this source was not holding keep their byte and so get no edge.
void InputState::ReleaseSource(std::uint8_t sourceBit) {
  for (int k = 1; k < kKeyCount; ++k) SetKeySource(static_cast<Key>(k), sourceBit, false);
}

void InputState::Apply(const InputEvent& e) {
  // Recorded before any check, so events ignored below are kept here too, while pointerEvents_
  // gets only the accepted ones.
  frameEvents_.push_back(e);
  switch (e.type) {
    case InputEventType::KeyDown: SetKeySource(e.key, kKeyboardSource, true); break;
    case InputEventType::KeyUp: SetKeySource(e.key, kKeyboardSource, false); break;
    case InputEventType::PointerDown: {
      Pointer* p = PointerSlot(e.pointer, true);
      if (!p) break;  // a finger past the screen's
      p->down = true;
      p->position = p->pressPosition = e.position;
      pointerEvents_.push_back(e);
      break;
    }
    case InputEventType::PointerMove: {
      // The mouse can move before it is ever pressed, so a move may create its entry; a finger's
      // entry starts with a press.
      Pointer* p = PointerSlot(e.pointer, e.pointer == kMousePointer);
      if (!p) break;  // a finger we never saw go down
      p->position = e.position;
      pointerEvents_.push_back(e);
      break;
    }
    case InputEventType::PointerUp: {
      Pointer* p = PointerSlot(e.pointer, false);
      if (!p || !p->down) break;
      p->down = false;
      p->position = e.position;
      pointerEvents_.push_back(e);
      break;
    }
    case InputEventType::Scroll:
      scroll_ += e.value;
      pointerEvents_.push_back(e);
      break;
    default: ApplyGamepad(e); break;
  }
}

void InputState::ApplyGamepad(const InputEvent& e) {
  if (e.device >= kMaxGamepads) {
    Log("Input: gamepad slot " + std::to_string(e.device) + " ignored");
    return;
  }
  GamepadState& pad = pads_[e.device];
  const std::uint8_t source = PadSource(e.device);
  switch (e.type) {
    case InputEventType::GamepadAdded: pad = GamepadState{}; pad.connected = true; break;
    case InputEventType::GamepadRemoved:
      // Without this, keys held on the unplugged pad would stay down, as no button-up event would
      // clear its bit.
      ReleaseSource(source);
      pad = GamepadState{};
      triggerKeys_[e.device].fill(false);
      break;
    case InputEventType::GamepadButtonDown:
    case InputEventType::GamepadButtonUp: {
      if (static_cast<int>(e.button) >= kGamepadButtonCount) break;
      const bool down = e.type == InputEventType::GamepadButtonDown;
      // Input from a slot marks it connected even if no GamepadAdded came first; GamepadHorizontal
      // skips unconnected pads.
      pad.connected = true;
      pad.buttons[static_cast<std::size_t>(e.button)] = down;
      SetKeySource(KeyForGamepadButton(e.button), source, down);
      break;
    }
    case InputEventType::GamepadAxisMotion: {
      if (static_cast<int>(e.axis) >= kGamepadAxisCount) break;
      pad.connected = true;
      pad.axes[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
      const Key key = KeyForGamepadTrigger(e.axis);
      if (key == Key::None) break;
      // The two thresholds stop a trigger resting near one value from pressing again and again:
      // 0.6 presses, 0.4 changes nothing, 0.29 releases.
      bool& on = triggerKeys_[e.device][e.axis == GamepadAxis::TriggerLeft ? 0 : 1];
      if (!on && e.value > kTriggerPress) {
        on = true;
        SetKeySource(key, source, true);
      } else if (on && e.value < kTriggerRelease) {
        on = false;
        SetKeySource(key, source, false);
      }
      break;
    }
    default: break;
  }
}

float InputState::GamepadHorizontal() const {
  float best = 0.0f;
  for (const GamepadState& pad : pads_) {
    if (!pad.connected) continue;
    const auto b = [&](GamepadButton x) { return pad.buttons[static_cast<std::size_t>(x)]; };
    float v = (b(GamepadButton::DpadRight) ? 1.0f : 0.0f) - (b(GamepadButton::DpadLeft) ? 1.0f : 0.0f);
    if (v == 0.0f) {
      // Reached with neither or both d-pad directions held. A stick at 0.625 gives (0.625 - 0.25)
      // / 0.75 = 0.5.
      const float x = pad.axes[static_cast<std::size_t>(GamepadAxis::LeftX)];
      // Rescaled past the dead zone so the value still starts from 0 and reaches ±1.
      if (std::fabs(x) > kStickDeadZone)
        v = std::copysign((std::fabs(x) - kStickDeadZone) / (1.0f - kStickDeadZone), x);
    }
    // Strictly greater, so on a tie the lower slot wins.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

void InputState::SetOnScreenStick(float value, bool held, bool inputEnabled) {
  stickValue_ = std::clamp(value, -1.0f, 1.0f);
  stickHeld_ = held;
  stickEnabled_ = inputEnabled;
}

float InputState::Horizontal() const {
  // The switch silences the gamepad as well. A held stick resting at 0 also wins over the gamepad.
  if (!stickEnabled_) return 0.0f;
  if (stickHeld_) return stickValue_;
  return GamepadHorizontal();
}

bool Input::GetKey(Key key) {
  const InputState* s = InputState::Current();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(Key key) {
  const InputState* s = InputState::Current();
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(Key key) {
  const InputState* s = InputState::Current();
  return s && s->GetKeyUp(key);
}
float Input::Horizontal() {
  const InputState* s = InputState::Current();
  return s ? s->Horizontal() : 0.0f;
}
std::span<const Pointer> Input::pointers() {
  const InputState* s = InputState::Current();
  return s ? s->pointers() : std::span<const Pointer>();
}

}  // namespace tempest::engine
