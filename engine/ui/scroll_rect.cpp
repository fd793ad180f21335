/*
 * Scrolls by changing the content's anchoredPosition and then correcting it against measured
 * boxes. Drags, SetNormalizedPosition and the per-frame LateUpdate all end in Clamp, which
 * compares the canvas-space bounds of view and content.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/content/field_visitor.h"
#include "engine/ui/rect_transform.h"

namespace tempest::engine {

void ScrollRect::VisitFields(FieldVisitor& v) {
  v.Field("content", content);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("scrollSensitivity", scrollSensitivity);
}

void ScrollRect::LateUpdate() { Clamp(); }  // the grid may have grown or shrunk this frame

namespace {
struct Boxes {
  Rect view, content;
};
// Lays out both rectangles afresh, so changes made just before the call count. On false `out` is
// left unset and must not be read.
bool Measure(const ScrollRect& s, RectTransform* content, Boxes& out) {
  const RectTransform* view = s.GetComponent<RectTransform>();
  if (!view || !content) return false;
  out.view = view->ComputeLayout().Bounds();
  out.content = content->ComputeLayout().Bounds();
  return true;
}
}  // namespace

glm::vec2 ScrollRect::Range() const {
  Boxes b;
  if (!Measure(*this, content.get(), b)) return {0.0f, 0.0f};
  return glm::max(glm::vec2(b.content.width - b.view.width, b.content.height - b.view.height), glm::vec2(0.0f));
}

void ScrollRect::ScrollBy(glm::vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  if (horizontal) c->anchoredPosition.x += delta.x;
  if (vertical) c->anchoredPosition.y += delta.y;
  Clamp();
}

void ScrollRect::Clamp() {
  RectTransform* c = content.get();
  Boxes b;
  if (!Measure(*this, c, b)) return;
  // The content starts at the view's left and top edges and may move until its far edges meet
  // the view's; shorter content stays at the start.
  if (horizontal) {
    const float overhang = std::max(0.0f, b.content.width - b.view.width);
    const float left = std::clamp(b.content.x, b.view.x - overhang, b.view.x);
    c->anchoredPosition.x += left - b.content.x;
  }
  if (vertical) {
    const float overhang = std::max(0.0f, b.content.height - b.view.height);
    // With the view's top at 900, a 400-high view and 1000-high content, the overhang is 600 and
    // the content's top may lie between 900 and 1500. A top at 1600 is moved down by 100.
    const float top = std::clamp(b.content.yMax(), b.view.yMax(), b.view.yMax() + overhang);
    c->anchoredPosition.y += top - b.content.yMax();
  }
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Boxes b;
  if (!Measure(*this, content.get(), b)) return {0.0f, 0.0f};
  const glm::vec2 range = Range();
  return {range.x > 0 ? (b.view.x - b.content.x) / range.x : 0.0f,
          range.y > 0 ? (b.content.yMax() - b.view.yMax()) / range.y : 0.0f};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  const glm::vec2 now = normalizedPosition();
  const glm::vec2 range = Range();
  // The signs differ because going towards the end moves the content left but up. With a vertical
  // range of 600, going from 0 to 0.5 moves it up 300. ScrollBy ignores an axis that is switched
  // off.
  ScrollBy({-(p.x - now.x) * range.x, (p.y - now.y) * range.y});
}

}  // namespace tempest::engine
