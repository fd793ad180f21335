#pragma once
// Button: a control that raises onClick when a pointer goes down and comes up on it. It tints
// the Image on its object darker while held and greys it when not interactable; a button that
// is not interactable still catches pointers (nothing under it is pressed) but never clicks.
//
//   button->onClick.AddListener([this] { Pause(); });
#include <vector>

#include "engine/content/content_callback.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_action.h"

namespace tempest::engine {

class Graphic;

class Button : public ComponentOf<Button>, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Button";

  Button() = default;
  /// Copies the settings and the content-bound calls; run-time listeners stay with the original.
  Button(const Button& o);

  Color normalColor = Color::white();
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  /// Calls set in content (a scene's button naming an operation), made before run-time ones.
  std::vector<ContentCallback> onClickCalls;
  /// Run-time listeners, called on each click.
  UiAction<> onClick;

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// True while a pointer holds it down.
  bool isPressed() const { return pressCount_ > 0; }

  /// Clicks it as a pointer would (tests, keyboard shortcuts, the tutorial's scripted taps).
  void Click();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void ApplyTint();
  Graphic* target() const;

  bool interactable_ = true;
  int pressCount_ = 0;  // pointers holding it (two fingers may)
};

}  // namespace tempest::engine
