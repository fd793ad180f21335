/*
 * Stores pointer handlers as entries and, on an event, runs those of its type in the order they
 * were added. Both Add overloads end in the same callback form.
 */
#include "engine/ui/event_trigger.h"

namespace tempest::engine {

EventTrigger::Entry& EventTrigger::Add(PointerEventType type, std::function<void()> handler) {
  Entry& e = triggers.emplace_back();
  e.eventID = type;
  e.callback.AddListener([handler = std::move(handler)](const PointerEventData&) { handler(); });
  return e;
}

EventTrigger::Entry& EventTrigger::Add(PointerEventType type,
                                       std::function<void(const PointerEventData&)> handler) {
  Entry& e = triggers.emplace_back();
  e.eventID = type;
  e.callback.AddListener(std::move(handler));
  return e;
}

void EventTrigger::Fire(PointerEventType type, const PointerEventData& data) {
  // Entries appended by a handler wait for the next event.
  const std::size_t n = triggers.size();
  // Indexing survives a handler's append, which would invalidate deque iterators but leaves the
  // running entry in place.
  for (std::size_t i = 0; i < n; ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
}

}  // namespace tempest::engine
