#include "game/controls/double_clickable_button.h"

#include "engine/core/world.h"

namespace tempest::game {

void DoubleClickableButton::OnPointerDown(const engine::PointerEventData&) {
  const auto t = static_cast<float>(world()->time().unscaledTime);
  // The window stays anchored at the first press: a quick third press is another double click.
  if (doubleClickInterval > t - lastTimeClick)
    onDoubleClick.Invoke();
  else
    lastTimeClick = t;
}

void DoubleClickableButton::VisitFields(engine::FieldVisitor& v) {
  v.Field("doubleClickInterval", doubleClickInterval);
}

}  // namespace tempest::game
