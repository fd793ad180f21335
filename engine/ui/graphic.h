#pragma once
// Graphic: the base of everything a canvas draws (images, texts, the joystick): a colour, a
// switch for being hit by pointers, and the draw call the UI system makes in tree order.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"

namespace tempest::engine {

class DrawList;
class RenderBackend;
class SpriteLibrary;
class TextCache;

/// What a graphic draws with: the screen list in picture pixels (top-left origin, y down) and
/// the canvas-to-picture mapping.
struct UiDrawContext {
  DrawList* list = nullptr;
  SpriteLibrary* sprites = nullptr;
  TextCache* texts = nullptr;
  RenderBackend* backend = nullptr;  // for text textures; null draws no text
  float scale = 1.0f;          // picture pixels per canvas unit
  float pictureHeight = 0.0f;  // to turn y up into y down

  glm::vec2 ToPicture(glm::vec2 canvasPoint) const {
    return {canvasPoint.x * scale, pictureHeight - canvasPoint.y * scale};
  }
};

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& o)
      : Component(o), color(o.color), raycastTarget(o.raycastTarget), stateTint_(o.stateTint_) {}

  /// The graphic's colour (multiplied with its sprite's pixels).
  Color color = Color::white();
  /// False: pointers pass through it to whatever lies below.
  bool raycastTarget = true;

  void VisitFields(FieldVisitor& v) override;

  /// A tint over `color` set by a Button on the same object (pressed and disabled looks).
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color stateTint() const { return stateTint_; }
  /// colour × state tint, as drawn.
  Color drawColor() const { return color * stateTint_; }

  /// Adds this graphic's triangles for its rectangle at `layout`.
  virtual void Draw(UiDrawContext& context, const UiLayout& layout) = 0;
  /// True when a canvas point hits this graphic (its rectangle unless a graphic says otherwise).
  virtual bool HitTest(const UiLayout& layout, glm::vec2 canvasPoint) const {
    return layout.Contains(canvasPoint);
  }

 private:
  Color stateTint_ = Color::white();
};

}  // namespace tempest::engine
