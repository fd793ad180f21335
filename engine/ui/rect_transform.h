#pragma once
// RectTransform: a UI object's rectangle, anchored in its parent's rectangle. The layout comes
// from the object's parent chain up to its Canvas; the Transform adds its local scale and its z
// rotation about the pivot (animations scale and spin UI that way). Units are the canvas's
// reference pixels, origin at the bottom-left, y up.
//
//   rect.anchorMin = rect.anchorMax = {1, 0};  // bottom-right corner of the parent
//   rect.pivot = {1, 0};
//   rect.anchoredPosition = {-40, 40};         // 40 in from that corner
//   rect.sizeDelta = {200, 200};
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/rect.h"

namespace tempest::engine {

class Canvas;

/// A 2D affine map (columns x, y and the origin), local UI space → canvas units.
struct UiAffine {
  glm::vec2 x{1.0f, 0.0f}, y{0.0f, 1.0f}, origin{0.0f};

  glm::vec2 Apply(glm::vec2 p) const { return origin + x * p.x + y * p.y; }
  /// The local point mapping onto `p` (a degenerate map gives the origin).
  glm::vec2 Invert(glm::vec2 p) const;
  UiAffine operator*(const UiAffine& o) const { return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, Apply(o.origin)}; }
};

/// Where one RectTransform ended up: its rectangle in its own space (pivot at the origin) and
/// the map from that space into canvas units.
struct UiLayout {
  Rect local;
  UiAffine toCanvas;

  /// The four corners in canvas units, counter-clockwise from the bottom-left.
  void Corners(glm::vec2 out[4]) const;
  /// The axis-aligned box around the corners, in canvas units.
  Rect Bounds() const;
  /// True when a canvas point lies inside the (possibly turned) rectangle.
  bool Contains(glm::vec2 canvasPoint) const { return local.Contains(toCanvas.Invert(canvasPoint)); }
};

class RectTransform final : public ComponentOf<RectTransform> {
 public:
  static constexpr const char* kTypeName = "RectTransform";

  /// Fractions of the parent's rectangle the corners hang from (equal: a fixed-size box).
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  /// The point of this rectangle (fraction of its size) placed at the anchors and turned about.
  glm::vec2 pivot{0.5f, 0.5f};
  /// The pivot's offset from the anchor point.
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  /// Size added to the anchors' span (the whole size when the anchors meet).
  glm::vec2 sizeDelta{100.0f, 100.0f};

  void VisitFields(FieldVisitor& v) override;

  /// Anchors both corners at `anchor` with the same pivot, at `position` from it, of `size`.
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  /// Fills the parent, inset by `insetMin` from its bottom-left and `insetMax` from its top-right.
  void Stretch(glm::vec2 insetMin = {0.0f, 0.0f}, glm::vec2 insetMax = {0.0f, 0.0f});
  /// Moves this object under `parent` and places it at the parent's `anchor` (pivot too),
  /// keeping its size; a cooldown mask re-parented under a button goes this way.
  void AttachTo(RectTransform& parent, glm::vec2 anchor = {0.5f, 0.5f});

  /// This rectangle laid out inside a parent that ended up at `parent`.
  UiLayout LayoutIn(const UiLayout& parent) const;
  /// This object's layout now, walking its parents up to the canvas (tools, game code; the UI
  /// system lays out whole trees in one walk instead).
  UiLayout ComputeLayout() const;
  /// The rectangle's size in its own units.
  glm::vec2 size() const;
  /// The canvas this object is drawn on, or null.
  Canvas* canvas() const;
};

}  // namespace tempest::engine
