#pragma once
// Image: a sprite (or a plain colour when it has none) stretched over its rectangle, showing
// `fillAmount` of itself: a bar that fills from one side, or a pie that sweeps round (the skill
// buttons' cooldown overlay).
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"
#include "engine/content/named_ref.h"
#include "engine/ui/graphic.h"

namespace tempest::engine {

struct Sprite;

enum class FillMethod : std::int32_t { Horizontal = 0, Vertical = 1, Radial360 = 2 };
inline EnumNameTable EnumNames(FillMethod) {
  static constexpr EnumName k[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
  return k;
}

/// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: Bottom, Right,
/// Top, Left (the direction from the centre the sweep begins at).
namespace fill_origin {
inline constexpr std::int32_t kLeft = 0, kRight = 1;          // Horizontal
inline constexpr std::int32_t kBottom = 0, kTop = 1;          // Vertical
inline constexpr std::int32_t kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

class Image : public ComponentOf<Image, Graphic> {
 public:
  static constexpr const char* kTypeName = "Image";

  /// The sprite by name ("ui/button_round"); empty draws a plain rectangle of `color`.
  SpriteRef sprite;
  FillMethod fillMethod = FillMethod::Horizontal;
  std::int32_t fillOrigin = 0;
  /// Radial fills: the sweep runs clockwise from the origin.
  bool fillClockwise = true;
  /// How much shows, 0 to 1 (values outside are clamped when drawn); 1 is the whole image.
  float fillAmount = 1.0f;
  /// Keeps the sprite's proportions inside the rectangle (centred).
  bool preserveAspect = false;

  void VisitFields(FieldVisitor& v) override;

  /// Changes the sprite by name.
  void SetSprite(std::string_view name);
  /// Changes the sprite to one of the library's (null clears it).
  void SetSprite(const Sprite* s);
  /// The sprite drawn, looked up by name once per change; null when none (a missing name is
  /// logged once by the library).
  const Sprite* resolvedSprite() const;

  void Draw(UiDrawContext& context, const UiLayout& layout) override;

 private:
  mutable const Sprite* resolved_ = nullptr;
  mutable std::string resolvedName_;
  mutable bool resolvedOnce_ = false;
};

}  // namespace tempest::engine
