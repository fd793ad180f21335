#pragma once
// TakeoverInput: a ScriptedInput that stands in for a window's live input while a replay or a
// script drives the game. It still polls the live backend every frame, so the window keeps
// answering (closing it, the developer overlay), but drops what the player does: the run
// sees only the scripted events, exactly as a headless run would.
#include <memory>
#include <vector>

#include "engine/input/scripted_input.h"

namespace tempest::engine {

class InputSystem;

class TakeoverInput : public ScriptedInput {
 public:
  /// The scripted input `system` reads: its own when it already reads one (headless), else a
  /// TakeoverInput put in place of its live backend.
  static ScriptedInput& Install(InputSystem& system);

  /// Takes over from `live` (may be null: nothing to drain).
  explicit TakeoverInput(std::unique_ptr<InputBackend> live);

  void Poll(std::vector<InputEvent>& out) override;

 private:
  std::unique_ptr<InputBackend> live_;
  std::vector<InputEvent> dropped_;
};

}  // namespace tempest::engine
