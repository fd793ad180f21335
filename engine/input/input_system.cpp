/*
 * Moves one frame's events from the backend into the InputState. The constructor and SetBackend
 * both replace a null backend with a ScriptedInput, so backend_ can be used without a check.
 */
#include "engine/input/input_system.h"

#include "engine/input/scripted_input.h"

namespace tempest::engine {

InputSystem::InputSystem(std::unique_ptr<InputBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<ScriptedInput>()) {
  events_.reserve(64);
}

void InputSystem::ReadInput() {
  // Must come before the Apply calls, or this frame's edges would be cleared at once.
  state_.BeginFrame();
  events_.clear();
  backend_->Poll(events_);
  for (const InputEvent& e : events_) state_.Apply(e);
}

std::unique_ptr<InputBackend> InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) {
  std::unique_ptr<InputBackend> old = std::move(backend_);
  backend_ = backend ? std::move(backend) : std::make_unique<ScriptedInput>();
  return old;
}

ScriptedInput* InputSystem::scripted() { return dynamic_cast<ScriptedInput*>(backend_.get()); }

}  // namespace tempest::engine
