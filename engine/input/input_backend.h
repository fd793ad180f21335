#pragma once
// InputBackend: where the frame's input events come from (SDL's event queue, or a script).
#include <vector>

#include "engine/input/input_event.h"

namespace tempest::engine {

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  /// Appends the events that happened since the last call, in order.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace tempest::engine
