#pragma once
// Input: what the player is doing this frame (keys pressed, held, released; pointers; gamepads;
// the horizontal value of the on-screen stick merged with the gamepad's), read by game code
// through static calls: `if (Input::GetKeyDown(Key::Space)) Jump();`.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/input/input_event.h"

namespace tempest::engine {

/// One pointer (the mouse, or a finger) as it stands this frame.
struct Pointer {
  PointerId id = kMousePointer;
  /// Where it is, as a fraction of the picture (bottom-left origin, y up).
  glm::vec2 position{0.0f};
  /// Where it went down.
  glm::vec2 pressPosition{0.0f};
  bool down = false;
};

/// One connected gamepad's state.
struct GamepadState {
  bool connected = false;
  std::array<bool, kGamepadButtonCount> buttons{};
  std::array<float, kGamepadAxisCount> axes{};
};

/// The input of one run as events arrive: the InputSystem fills it at the start of each frame.
class InputState {
 public:
  /// Stick travel below this counts as centred (pads rest slightly off zero).
  static constexpr float kStickDeadZone = 0.25f;
  /// A trigger presses its key above this and lets go below kTriggerRelease.
  static constexpr float kTriggerPress = 0.5f;
  static constexpr float kTriggerRelease = 0.3f;
  /// Fingers down at once, as a phone's screen takes them; a finger past them goes unseen
  /// (a hostile replay may press thousands), which keeps every look over the pointers short.
  static constexpr std::size_t kMaxFingers = 10;

  /// The new state becomes current (static Input calls read it) until it dies.
  InputState();
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  /// The state static Input calls read: the one made last, or the one made current; or null.
  static InputState* Current();
  void MakeCurrent();

  /// Starts a frame: clears the pressed / released edges and this frame's events.
  void BeginFrame();
  /// Applies one event in the order it happened.
  void Apply(const InputEvent& event);
  /// Forgets every held key, pointer and gamepad (focus lost, scene reset).
  void Reset();

  bool GetKey(Key key) const { return held_[Index(key)] != 0; }
  bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
  bool GetKeyUp(Key key) const { return released_[Index(key)]; }
  /// True when any key or mapped gamepad button went down this frame.
  bool anyKeyDown() const { return anyKeyDown_; }

  /// Pointers down now, plus the mouse (always listed once seen, down or not).
  std::span<const Pointer> pointers() const { return pointers_; }
  /// The pointer with this id, or null when it is not down (the mouse: once seen).
  const Pointer* FindPointer(PointerId id) const;
  /// This frame's pointer events in order (the UI delivers down/up/click from them).
  std::span<const InputEvent> pointerEvents() const { return pointerEvents_; }
  /// Every event applied this frame, in order (what a recorder keeps).
  std::span<const InputEvent> frameEvents() const { return frameEvents_; }
  /// Wheel steps this frame.
  float scrollDelta() const { return scroll_; }

  const GamepadState& gamepad(int slot) const { return pads_[static_cast<std::size_t>(slot)]; }
  /// Left stick x beyond the dead zone, or the d-pad's ±1, of whichever pad pushes hardest.
  float GamepadHorizontal() const;

  /// The on-screen stick (engine/ui Joystick) publishes its value and switch here every frame.
  void SetOnScreenStick(float value, bool held, bool inputEnabled);
  /// The horizontal value from -1 to 1: the on-screen stick while held, else the gamepad; 0
  /// while the stick's input is switched off (the tutorial does that).
  float Horizontal() const;

  /// Frames since this state was made (BeginFrame calls).
  std::uint64_t frame() const { return frame_; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  /// Sets or clears one source bit of a key, noting the edges.
  void SetKeySource(Key key, std::uint8_t sourceBit, bool down);
  void ReleaseSource(std::uint8_t sourceBit);
  void ApplyGamepad(const InputEvent& e);
  Pointer* PointerSlot(PointerId id, bool create);

  // One bit per source (keyboard, each gamepad) so a key held on two devices stays held until
  // both let go.
  std::array<std::uint8_t, kKeyCount> held_{};
  std::array<bool, kKeyCount> pressed_{};
  std::array<bool, kKeyCount> released_{};
  bool anyKeyDown_ = false;
  std::vector<Pointer> pointers_;
  std::vector<InputEvent> pointerEvents_;
  std::vector<InputEvent> frameEvents_;
  float scroll_ = 0.0f;
  std::array<GamepadState, kMaxGamepads> pads_{};
  std::array<std::array<bool, 2>, kMaxGamepads> triggerKeys_{};
  float stickValue_ = 0.0f;
  bool stickHeld_ = false;
  bool stickEnabled_ = true;
  std::uint64_t frame_ = 0;
  InputState* previous_ = nullptr;
};

/// Static reads of the current InputState; with none, nothing is pressed.
class Input {
 public:
  /// Held now.
  static bool GetKey(Key key);
  /// Went down this frame.
  static bool GetKeyDown(Key key);
  /// Went up this frame.
  static bool GetKeyUp(Key key);
  /// The Back key (Escape, Android Back, gamepad Start) went down this frame.
  static bool BackPressed() { return GetKeyDown(Key::Back); }
  /// The merged horizontal value (on-screen stick, else gamepad), -1 to 1.
  static float Horizontal();
  /// Pointers down now (and the mouse).
  static std::span<const Pointer> pointers();
  /// The current state, or null.
  static InputState* state() { return InputState::Current(); }
};

}  // namespace tempest::engine
