/*
 * Turns pointer events into a press count, a tint and clicks. Downs and ups move the count, and
 * each of those changes ends in ApplyTint, which pushes one of three colours to the Graphic on the
 * same object. A pointer click reaches Click only while the button is interactable, active and
 * enabled.
 */
#include "engine/ui/button.h"

#include "engine/content/field_visitor.h"
#include "engine/ui/graphic.h"

namespace tempest::engine {

// pressCount_ is left out, so a copy made while the original is held starts unpressed.
Button::Button(const Button& o)
    : ComponentOf<Button>(o),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      onClickCalls(o.onClickCalls),
      interactable_(o.interactable_) {}

void Button::VisitFields(FieldVisitor& v) {
  v.Field("interactable", interactable_);
  v.Field("normalColor", normalColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
  v.Field("onClick", onClickCalls);
}

void Button::Awake() { ApplyTint(); }

void Button::OnDisable() {
  pressCount_ = 0;
  ApplyTint();
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressCount_ = 0;
  ApplyTint();
}

Graphic* Button::target() const { return GetComponent<Graphic>(); }

void Button::ApplyTint() {
  if (Graphic* g = target())
    g->SetStateTint(!interactable_ ? disabledColor : pressCount_ > 0 ? pressedColor : normalColor);
}

void Button::Click() {
  if (!onClickCalls.empty()) InvokeAll(onClickCalls);
  onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable_) return;
  ++pressCount_;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  // OnDisable or SetInteractable(false) may have zeroed the count while a finger was still down;
  // its late up must not take the count below zero.
  if (pressCount_ == 0) return;
  --pressCount_;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (interactable_ && isActiveAndEnabled()) Click();
}

}  // namespace tempest::engine
