/*
 * Turns a pointer's position into a stick vector and draws the stick. Pointer events lead to
 * MoveKnob or Release, which update direction_ and held_ and then call Publish to pass the
 * horizontal value to the current InputState. A single shared reference names the active stick,
 * and Publish does nothing for any other. Hit testing, dragging and drawing work from the same
 * disc, measured in the rectangle's own space, so they agree under scaling and turning.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace tempest::engine {

namespace {
Ref<Joystick>& ActiveRef() {
  static Ref<Joystick> active;
  return active;
}

struct Disc {
  glm::vec2 centre;
  float radius;
};
// The largest circle inside the rectangle, in its own space.
Disc BaseOf(const UiLayout& layout) {
  return {layout.local.center(), std::min(layout.local.width, layout.local.height) * 0.5f};
}

void DrawDisc(UiDrawContext& ctx, const UiLayout& layout, Disc d, const Sprite* sprite, Color tint) {
  if (sprite) {
    // The corners run from the bottom-left counter-clockwise, and the texture coordinates below
    // follow the same order. The sprite's v1 goes with the lower edge and v0 with the upper.
    const glm::vec2 local[4] = {d.centre + glm::vec2(-d.radius, -d.radius), d.centre + glm::vec2(d.radius, -d.radius),
                                d.centre + glm::vec2(d.radius, d.radius), d.centre + glm::vec2(-d.radius, d.radius)};
    const glm::vec2 uv[4] = {{sprite->u0, sprite->v1}, {sprite->u1, sprite->v1}, {sprite->u1, sprite->v0}, {sprite->u0, sprite->v0}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = ctx.ToPicture(layout.toCanvas.Apply(local[i]));
    ctx.list->AddQuad(AtlasTexture(sprite->page), corners, uv, tint);
    return;
  }
  // Our own drawing when the art is missing: a filled disc and a brighter rim.
  constexpr int kSegments = 40;
  glm::vec2 points[kSegments], uvs[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float a = static_cast<float>(i) / kSegments * 2.0f * std::numbers::pi_v<float>;
    points[i] = ctx.ToPicture(layout.toCanvas.Apply(d.centre + d.radius * glm::vec2(std::cos(a), std::sin(a))));
    // Every vertex samples the same spot of the white texture, so the colour comes from the tint
    // alone.
    uvs[i] = {0.5f, 0.5f};
  }
  ctx.list->AddConvexPolygon(kWhiteTexture, points, uvs, tint);
  const glm::vec2 centre = ctx.ToPicture(layout.toCanvas.Apply(d.centre));
  // Measured after mapping, so the rim follows the canvas scale.
  const float radius = glm::length(points[0] - centre);
  ctx.list->AddCircle(centre, radius, Color(1, 1, 1, std::min(1.0f, tint.a * 1.5f)), std::max(1.5f, radius * 0.06f), kSegments);
}
}  // namespace

void Joystick::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v.Field("handleRange", handleRange);
  v.Field("deadZone", deadZone);
  v.Field("knobSize", knobSize);
  v.Field("baseSprite", baseSprite);
  v.Field("knobSprite", knobSprite);
}

Joystick* Joystick::Active() {
  Joystick* j = ActiveRef().get();
  return j && j->isActiveAndEnabled() ? j : nullptr;
}

void Joystick::OnEnable() {
  // Enabling a second stick replaces the first, whose Publish then has no effect. Disabling the
  // second does not hand the role back.
  ActiveRef() = Ref<Joystick>(this);
  Publish();
}

void Joystick::OnDisable() {
  direction_ = {0.0f, 0.0f};
  held_ = false;
  if (ActiveRef().get() == this) {
    ActiveRef() = Ref<Joystick>();
    // Publish would return early now that the reference is cleared, so the neutral state is sent
    // directly. Its last argument is true whatever inputEnabled_ holds.
    if (InputState* s = InputState::Current()) s->SetOnScreenStick(0.0f, false, true);
  }
}

float Joystick::Horizontal() const {
  if (!inputEnabled_) return 0.0f;
  // A held stick hides the gamepad even inside the dead zone. Values are cut, not rescaled: with a
  // dead zone of 0.1, 0.08 reads 0 and 0.3 stays 0.3.
  if (held_) return std::fabs(direction_.x) < deadZone ? 0.0f : direction_.x;
  const InputState* s = InputState::Current();
  return s ? s->GamepadHorizontal() : 0.0f;
}

void Joystick::SetInputEnabled(bool on) {
  // Set before Release, so that the state Release publishes already carries the new flag.
  inputEnabled_ = on;
  if (!on) Release();
  Publish();
}

void Joystick::Publish() const {
  if (ActiveRef().get() != this) return;
  if (InputState* s = InputState::Current())
    s->SetOnScreenStick(held_ && std::fabs(direction_.x) >= deadZone ? direction_.x : 0.0f, held_, inputEnabled_);
}

void Joystick::Release() {
  held_ = false;
  direction_ = {0.0f, 0.0f};
  Publish();
}

void Joystick::MoveKnob(glm::vec2 canvasPoint) {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const UiLayout layout = rect->ComputeLayout();
  const Disc base = BaseOf(layout);
  // The floor of 0.01 keeps a zero handleRange from causing a division by zero below; a base
  // without size leaves the direction as it was.
  const float range = base.radius * std::max(handleRange, 0.01f);
  if (range <= 0.0f) return;
  glm::vec2 d = (layout.toCanvas.Invert(canvasPoint) - base.centre) / range;
  const float len = glm::length(d);
  // Limits the vector to the unit circle but keeps its angle. With a range of 100, an offset of
  // (150, 0) becomes (1, 0), while (50, 0) gives (0.5, 0).
  if (len > 1.0f) d /= len;
  direction_ = d;
  Publish();
}

void Joystick::OnPointerDown(const PointerEventData& e) {
  if (!inputEnabled_ || held_) return;  // a second finger on the stick is ignored
  // Must precede MoveKnob, whose Publish sends 0 while held_ is false.
  held_ = true;
  pointer_ = e.pointerId;
  MoveKnob(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
  if (held_ && e.pointerId == pointer_) MoveKnob(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  if (held_ && e.pointerId == pointer_) Release();
}

bool Joystick::HitTest(const UiLayout& layout, glm::vec2 canvasPoint) const {
  const Disc base = BaseOf(layout);
  return glm::length(layout.toCanvas.Invert(canvasPoint) - base.centre) <= base.radius;
}

void Joystick::Draw(UiDrawContext& ctx, const UiLayout& layout) {
  const Color tint = drawColor();
  if (!ctx.list || tint.a <= 0.0f) return;
  const Disc base = BaseOf(layout);
  if (base.radius <= 0.0f) return;
  const auto art = [&](const SpriteRef& ref) {
    return ctx.sprites && !ref.empty() ? ctx.sprites->Find(ref.name) : nullptr;
  };
  const Sprite* baseArt = art(baseSprite);
  const Sprite* knobArt = art(knobSprite);
  DrawDisc(ctx, layout, base, baseArt, baseArt ? tint : tint * Color(0.15f, 0.18f, 0.25f, 0.55f));
  // The same range as in MoveKnob, so the knob's centre sits under the pointer until it reaches
  // the limit.
  const float range = base.radius * std::max(handleRange, 0.01f);
  const Disc knob{base.centre + direction_ * range, base.radius * knobSize};
  const Color knobTint = held_ ? Color(1, 1, 1, 1) : Color(0.85f, 0.85f, 0.9f, 0.9f);
  DrawDisc(ctx, layout, knob, knobArt, tint * (knobArt ? knobTint : knobTint * Color(0.55f, 0.75f, 1.0f, 0.9f)));
}

}  // namespace tempest::engine
