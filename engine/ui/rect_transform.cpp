/*
 * Resolves anchored rectangles into a local rectangle plus an affine map to canvas units.
 * ComputeLayout gathers the ancestors below the canvas and feeds each result of LayoutIn to the
 * next level down. Nothing is cached here, so size() and every other query walks the parents again
 * and sees the current field values.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_visitor.h"
#include "engine/ui/canvas.h"

namespace tempest::engine {

glm::vec2 UiAffine::Invert(glm::vec2 p) const {
  const float det = x.x * y.y - y.x * x.y;
  // An axis scaled to zero flattens the map and leaves no inverse to compute.
  if (std::fabs(det) < 1e-12f) return {0.0f, 0.0f};
  const glm::vec2 d = p - origin;
  return {(d.x * y.y - y.x * d.y) / det, (x.x * d.y - d.x * x.y) / det};
}

void UiLayout::Corners(glm::vec2 out[4]) const {
  out[0] = toCanvas.Apply({local.xMin(), local.yMin()});
  out[1] = toCanvas.Apply({local.xMax(), local.yMin()});
  out[2] = toCanvas.Apply({local.xMax(), local.yMax()});
  out[3] = toCanvas.Apply({local.xMin(), local.yMax()});
}

Rect UiLayout::Bounds() const {
  // All four corners are needed because a turned rectangle can have its extremes at any of them: a
  // 100 by 100 square turned 45° has a box about 141 wide.
  glm::vec2 c[4];
  Corners(c);
  glm::vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, c[i]);
    hi = glm::max(hi, c[i]);
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

void RectTransform::VisitFields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("anchoredPosition", anchoredPosition);
  v.Field("sizeDelta", sizeDelta);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  // The rectangle spans the parent less both insets; its centre moves by half their difference.
  sizeDelta = glm::vec2(0.0f) - (insetMin + insetMax);
  // Insets of 10 on the left and 30 on the right in a 200-wide parent give a sizeDelta of -40 and
  // an offset of -10: width 160, from 10 to 170.
  anchoredPosition = (insetMin - insetMax) * 0.5f;
}

void RectTransform::AttachTo(RectTransform& parent, glm::vec2 anchor) {
  // Must be read before the parent changes, since stretched anchors take their size from the
  // parent. Place then makes the anchors meet, so this becomes the whole size.
  const glm::vec2 size = this->size();  // measured where it stands now
  gameObject().SetParent(&parent.gameObject(), false);
  Place(anchor, {0.0f, 0.0f}, size);
}

UiLayout RectTransform::LayoutIn(const UiLayout& parent) const {
  const Rect& p = parent.local;
  const glm::vec2 pMin{p.x, p.y}, pSize{p.width, p.height};
  const glm::vec2 aMin = pMin + anchorMin * pSize;
  const glm::vec2 aMax = pMin + anchorMax * pSize;
  const glm::vec2 size = glm::max(aMax - aMin + sizeDelta, glm::vec2(0.0f));
  // In a 1920 by 1080 canvas, anchors and pivot at (1, 0) with an offset of (-40, 40) put the
  // pivot at (1880, 40); a 200-wide box then spans x from 1680 to 1880.
  const glm::vec2 at = aMin + (aMax - aMin) * pivot + anchoredPosition;

  // The transform's scale and z turn act about the pivot, as animations expect.
  const Transform& t = transform();
  const glm::vec3 scale = t.localScale();
  float c = 1.0f, s = 0.0f;
  if (const glm::quat q = t.localRotation(); q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) {
    const float turn = glm::radians(t.localEulerAngles().z);  // most UI never turns: skip the trig
    c = std::cos(turn);
    s = std::sin(turn);
  }
  UiAffine own;
  own.x = glm::vec2(c, s) * scale.x;
  own.y = glm::vec2(-s, c) * scale.y;
  own.origin = at;

  UiLayout out;
  out.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  out.toCanvas = parent.toCanvas * own;
  return out;
}

UiLayout RectTransform::ComputeLayout() const {
  // The chain from the canvas down to this object, laid out top down.
  const RectTransform* chain[64];
  int n = 0;
  const Canvas* canvas = nullptr;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    // Stops before the canvas object's own RectTransform is added, as the canvas size already
    // supplies the root rectangle. Without a canvas, 1920 by 1080 stands in.
    if ((canvas = o->GetComponent<Canvas>())) break;
    if (const RectTransform* r = o->GetComponent<RectTransform>(); r && n < 64) chain[n++] = r;
  }
  const glm::vec2 size = canvas ? canvas->size() : glm::vec2(1920.0f, 1080.0f);
  UiLayout layout;
  layout.local = {0.0f, 0.0f, size.x, size.y};
  for (int i = n - 1; i >= 0; --i) layout = chain[i]->LayoutIn(layout);
  return layout;
}

glm::vec2 RectTransform::size() const {
  const UiLayout l = ComputeLayout();
  return {l.local.width, l.local.height};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace tempest::engine
