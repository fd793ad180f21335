/*
 * Keeps a canvas registered with its world's UiSystem while enabled, and derives its scale from
 * the picture size. Both scaleFactor and size feed Screen's present dimensions through ScaleFor;
 * nothing is cached, so a resized picture counts from the next call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_visitor.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"

namespace tempest::engine {

void Canvas::VisitFields(FieldVisitor& v) {
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("sortOrder", sortOrder);
}

void Canvas::OnEnable() {
  if (World* w = world())
    if (UiSystem* ui = w->GetSystem<UiSystem>()) ui->Add(this);
}

void Canvas::OnDisable() {
  if (World* w = world())
    if (UiSystem* ui = w->GetSystem<UiSystem>()) ui->Remove(this);
}

// A zero or negative size falls back to scale 1, since log2 has no finite result for it and
// SizeFor divides by the scale.
float Canvas::ScaleFor(glm::vec2 picture) const {
  if (picture.x <= 0.0f || picture.y <= 0.0f || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f)
    return 1.0f;
  // Blending in log space keeps a 2× wider and 2× shorter picture at scale 1 for match 0.5.
  const float w = std::log2(picture.x / referenceResolution.x);
  const float h = std::log2(picture.y / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // A 3840×1080 picture on a 1920×1080 reference gives w = 1 and h = 0; match 0.5 yields 2^0.5,
  // about 1.41.
  return std::exp2(w + (h - w) * m);
}

float Canvas::scaleFactor() const {
  return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

glm::vec2 Canvas::size() const {
  return SizeFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace tempest::engine
