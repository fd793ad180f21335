/*
 * Swaps a system's live backend for scripted events, while the live one is still polled into a
 * buffer emptied each time.
 */
#include "engine/replay/takeover_input.h"

#include "engine/input/input_system.h"

namespace tempest::engine {

TakeoverInput::TakeoverInput(std::unique_ptr<InputBackend> live) : live_(std::move(live)) {
  dropped_.reserve(64);
}

ScriptedInput& TakeoverInput::Install(InputSystem& system) {
  if (ScriptedInput* own = system.scripted()) return *own;
  // Taking the old backend out first hands its ownership to the takeover.
  auto takeover = std::make_unique<TakeoverInput>(system.SetBackend(nullptr));
  TakeoverInput& ref = *takeover;
  system.SetBackend(std::move(takeover));
  return ref;
}

void TakeoverInput::Poll(std::vector<InputEvent>& out) {
  if (live_) {
    dropped_.clear();
    live_->Poll(dropped_);
  }
  ScriptedInput::Poll(out);
}

}  // namespace tempest::engine
