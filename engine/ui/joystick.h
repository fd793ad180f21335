#pragma once
// Joystick: the fixed on-screen stick of the fight and tutorial scenes. A pointer that goes
// down on it drags the knob within the base's radius; Horizontal() is the knob's x offset over
// the radius, with a small dead zone, merged with a gamepad's stick while nobody touches it; it
// is 0 when released or while its input is switched off. One stick is active at a time.
#include "engine/content/named_ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace tempest::engine {

class Joystick : public ComponentOf<Joystick, Graphic>, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Joystick";

  /// The knob travels this fraction of the base's half size.
  float handleRange = 1.0f;
  /// Offsets below this fraction of the radius read 0.
  float deadZone = 0.1f;
  /// The knob's diameter as a fraction of the base's.
  float knobSize = 0.45f;
  /// Art; empty or missing names fall back to drawn circles.
  SpriteRef baseSprite{"ui/joystick_base"};
  SpriteRef knobSprite{"ui/joystick_knob"};

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The scene's stick: the one enabled last, or null.
  static Joystick* Active();

  /// The horizontal value from -1 to 1 (the stick, else a gamepad), 0 when switched off.
  float Horizontal() const;
  /// The knob's own value (x and y, each -1 to 1), 0 when released.
  glm::vec2 Direction() const { return direction_; }
  /// True while a pointer holds the stick.
  bool isHeld() const { return held_; }

  /// Off: lets go of the knob, reads 0 and ignores pointers until switched on again.
  void SetInputEnabled(bool on);
  bool inputEnabled() const { return inputEnabled_; }

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Draw(UiDrawContext& context, const UiLayout& layout) override;
  /// The round base is what a finger hits, not the square around it.
  bool HitTest(const UiLayout& layout, glm::vec2 canvasPoint) const override;

 private:
  void MoveKnob(glm::vec2 canvasPoint);
  void Release();
  void Publish() const;

  glm::vec2 direction_{0.0f};
  bool held_ = false;
  PointerId pointer_ = kMousePointer;
  bool inputEnabled_ = true;
};

}  // namespace tempest::engine
