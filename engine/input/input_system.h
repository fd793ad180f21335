#pragma once
// InputSystem: the frame system that reads the backend's events into the InputState at the start
// of every frame (step 1). Add it before the UI system so the UI sees this frame's pointers.
#include <memory>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/input/input.h"
#include "engine/input/input_backend.h"

namespace tempest::engine {

class InputSystem : public FrameSystem {
 public:
  /// Reads from `backend`; with none, a ScriptedInput is made (headless runs).
  explicit InputSystem(std::unique_ptr<InputBackend> backend = nullptr);

  void ReadInput() override;

  InputState& state() { return state_; }
  const InputState& state() const { return state_; }
  InputBackend& backend() { return *backend_; }
  /// Reads from `backend` from the next frame on (null: a new ScriptedInput) and hands back
  /// the old one; a replay or a script takes over a window's input this way.
  std::unique_ptr<InputBackend> SetBackend(std::unique_ptr<InputBackend> backend);
  /// The backend as a ScriptedInput, or null when it is another kind.
  class ScriptedInput* scripted();

 private:
  std::unique_ptr<InputBackend> backend_;
  InputState state_;
  std::vector<InputEvent> events_;
};

}  // namespace tempest::engine
