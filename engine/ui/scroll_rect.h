#pragma once
// ScrollRect: a viewport (its own rectangle) that scrolls a larger content rectangle by drags
// and the mouse wheel, clamped so the content never leaves a gap; the character and stage
// grids scroll in one. Put a Mask on the same object to hide what lies outside.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace tempest::engine {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "ScrollRect";

  /// The moving child holding the grid.
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  /// Canvas units one wheel step moves.
  float scrollSensitivity = 60.0f;

  void VisitFields(FieldVisitor& v) override;
  void LateUpdate() override;

  /// Where the content stands, 0 to 1 per axis (0: start — left or top; 1: end).
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  /// Moves the content by `delta` canvas units (y up), then clamps.
  void ScrollBy(glm::vec2 delta);

  bool HandlesPress() const override { return false; }
  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEventData& e) override { ScrollBy(e.delta); }

 private:
  /// The content's overhang past the viewport on each axis (0 when it fits).
  glm::vec2 Range() const;
  void Clamp();
};

}  // namespace tempest::engine
