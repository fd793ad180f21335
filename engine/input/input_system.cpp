#include "engine/input/input_system.h"

#include "engine/input/scripted_input.h"

namespace tempest::engine {

InputSystem::InputSystem(std::unique_ptr<InputBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<ScriptedInput>()) {
  events_.reserve(64);
}

void InputSystem::ReadInput() {
  state_.BeginFrame();
  events_.clear();
  backend_->Poll(events_);
  for (const InputEvent& e : events_) state_.Apply(e);
}

ScriptedInput* InputSystem::scripted() { return dynamic_cast<ScriptedInput*>(backend_.get()); }

}  // namespace tempest::engine
