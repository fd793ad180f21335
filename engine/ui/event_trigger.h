#pragma once
// EventTrigger: a per-object list of pointer entries (down, up, click), each a multicast
// callback. Game code appends entries at run time; appending the same handler twice calls it
// twice, as the touch controls rely on.
//
//   trigger->Add(PointerEventType::PointerDown, [this] { StartAttack(); });
#include <deque>
#include <functional>

#include "engine/content/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_action.h"

namespace tempest::engine {

inline EnumNameTable EnumNames(PointerEventType) {
  static constexpr EnumName k[] = {{"PointerDown", 0}, {"PointerUp", 1}, {"PointerClick", 2}};
  return k;
}

class EventTrigger : public ComponentOf<EventTrigger>, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "EventTrigger";

  EventTrigger() = default;
  /// Entries are bound at run time by their owners and stay with the original.
  EventTrigger(const EventTrigger& o) : ComponentOf<EventTrigger>(o) {}

  struct Entry {
    PointerEventType eventID = PointerEventType::PointerDown;
    UiAction<const PointerEventData&> callback;
  };
  /// The entries, called in order for each event of their type (a deque: a handler may append
  /// entries while it runs).
  std::deque<Entry> triggers;

  /// Appends an entry of `type` calling `handler`.
  Entry& Add(PointerEventType type, std::function<void()> handler);
  /// Appends an entry of `type` calling `handler` with the event.
  Entry& Add(PointerEventType type, std::function<void(const PointerEventData&)> handler);

  void OnPointerDown(const PointerEventData& e) override { Fire(PointerEventType::PointerDown, e); }
  void OnPointerUp(const PointerEventData& e) override { Fire(PointerEventType::PointerUp, e); }
  void OnPointerClick(const PointerEventData& e) override { Fire(PointerEventType::PointerClick, e); }

 private:
  void Fire(PointerEventType type, const PointerEventData& e);
};

}  // namespace tempest::engine
