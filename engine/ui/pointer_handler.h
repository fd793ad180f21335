#pragma once
// PointerHandler: the side of a UI component that answers pointer events. The UI system sends
// an event to the handlers of the first object, from the hit graphic up through its parents,
// that has any; presses and drags are found separately, so a button inside a scroll view
// clicks while the view scrolls.
#include <glm/glm.hpp>

#include "engine/input/input_event.h"

namespace tempest::engine {

class GameObject;

enum class PointerEventType : std::int32_t { PointerDown, PointerUp, PointerClick };

/// What a handler is told about a pointer.
struct PointerEventData {
  PointerId pointerId = kMousePointer;
  /// Canvas units of the canvas the target is on.
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  /// Movement since the last drag event, canvas units.
  glm::vec2 delta{0.0f};
  /// The object the pointer went down on (the press target).
  GameObject* pointerPress = nullptr;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// True when the handler takes presses (down, up, click).
  virtual bool HandlesPress() const { return true; }
  /// True when the handler takes drags (a scroll view, the joystick).
  virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace tempest::engine
