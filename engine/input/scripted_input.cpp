/*
 * Plays queued events back by poll number. QueueAt keeps the waiting part of the queue sorted, so
 * Poll only has to advance head_ until it meets an event for a later poll.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>

namespace tempest::engine {

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
  while (head_ < queue_.size() && queue_[head_].frame <= polls_) out.push_back(queue_[head_++].event);
  if (head_ == queue_.size()) {
    queue_.clear();
    head_ = 0;
  }
  ++polls_;
}

void ScriptedInput::QueueAt(std::uint64_t frame, const InputEvent& event) {
  // At polls_ 5, an event for frame 2 becomes one for 5; upper_bound then puts it behind those
  // already waiting for 5, keeping call order.
  frame = std::max(frame, polls_);
  auto at = std::upper_bound(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(), frame,
                             [](std::uint64_t f, const Timed& t) { return f < t.frame; });
  queue_.insert(at, Timed{frame, event});
}

void ScriptedInput::QueuePointer(InputEventType type, PointerId id, glm::vec2 position) {
  // At least 1 per axis, so a zero-sized space cannot divide by zero.
  const glm::vec2 space = glm::max(space_, glm::vec2(1.0f));
  Queue(InputEvent::Pointer(type, id, position / space));
}

void ScriptedInput::PointerDown(PointerId id, glm::vec2 p) { QueuePointer(InputEventType::PointerDown, id, p); }
void ScriptedInput::PointerMove(PointerId id, glm::vec2 p) { QueuePointer(InputEventType::PointerMove, id, p); }
void ScriptedInput::PointerUp(PointerId id, glm::vec2 p) { QueuePointer(InputEventType::PointerUp, id, p); }

}  // namespace tempest::engine
