#pragma once
// ScriptedInput: an input backend fed by code (tests, headless runs, replays): events queued now
// arrive at the next frame's input step, or at a given frame.
#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

#include "engine/input/input_backend.h"

namespace tempest::engine {

class ScriptedInput : public InputBackend {
 public:
  /// Positions given to the pointer calls are in a space of this size (bottom-left origin,
  /// y up); the default is the UI's reference resolution, so UI tests can aim at controls.
  explicit ScriptedInput(glm::vec2 space = {1920.0f, 1080.0f}) : space_(space) {}

  void Poll(std::vector<InputEvent>& out) override;

  /// Queues an event for the next poll.
  void Queue(const InputEvent& event) { QueueAt(polls_, event); }
  /// Queues an event for poll number `frame` (0 is the first poll; a past frame means next).
  void QueueAt(std::uint64_t frame, const InputEvent& event);

  void PressKey(Key key) { Queue(InputEvent::KeyDown(key)); }
  void ReleaseKey(Key key) { Queue(InputEvent::KeyUp(key)); }
  void PointerDown(PointerId id, glm::vec2 position);
  void PointerMove(PointerId id, glm::vec2 position);
  void PointerUp(PointerId id, glm::vec2 position);
  void ConnectGamepad(int device) { Queue(InputEvent::Gamepad(InputEventType::GamepadAdded, device)); }
  void DisconnectGamepad(int device) { Queue(InputEvent::Gamepad(InputEventType::GamepadRemoved, device)); }
  void GamepadButtonDown(int device, GamepadButton b) { Queue(InputEvent::Button(device, b, true)); }
  void GamepadButtonUp(int device, GamepadButton b) { Queue(InputEvent::Button(device, b, false)); }
  void GamepadAxisTo(int device, GamepadAxis a, float v) { Queue(InputEvent::Axis(device, a, v)); }

  /// Polls so far.
  std::uint64_t polls() const { return polls_; }
  /// True while queued events wait.
  bool pending() const { return head_ < queue_.size(); }

 private:
  struct Timed {
    std::uint64_t frame;
    InputEvent event;
  };
  void QueuePointer(InputEventType type, PointerId id, glm::vec2 position);

  glm::vec2 space_;
  // Sorted by frame, stable within a frame; delivered events before head_ are dropped in bulk,
  // so a long replay reuses the same storage instead of allocating as it goes.
  std::vector<Timed> queue_;
  std::size_t head_ = 0;
  std::uint64_t polls_ = 0;
};

}  // namespace tempest::engine
