/*
 * Turns a label's fields into one tinted quad. Draw asks TextCache for a texture at screen pixel
 * size, converts its size back to canvas units, aligns it in the rectangle and queues it on the
 * draw list. preferredSize takes a separate path: it only measures, at the unscaled font size, and
 * needs no draw context.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_visitor.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text_cache.h"

namespace tempest::engine {

void Text::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v.Field("text", text_);
  v.Field("fontSize", fontSize);
  v.Field("bold", bold);
  v.Field("alignment", alignment);
  v.Field("wrap", wrap);
  v.Field("lineSpacing", lineSpacing);
}

void Text::SetText(std::string_view text) {
  if (text_ != text) text_.assign(text);
}

glm::vec2 Text::preferredSize() const {
  static TextLayout layout;  // measuring happens on the one UI thread; storage is kept
  // Width 0 means no wrapping to TextCache::Layout, so a wrapping label without a RectTransform is
  // measured as unwrapped lines.
  const float width = wrap ? rectTransformWidth() : 0.0f;
  TextCache::Layout(text_, std::max(1, fontSize), bold, width, lineSpacing, layout);
  return {layout.width, layout.height};
}

float Text::rectTransformWidth() const {
  const RectTransform* r = GetComponent<RectTransform>();
  return r ? r->ComputeLayout().local.width : 0.0f;
}

void Text::Draw(UiDrawContext& ctx, const UiLayout& layout) {
  const Color tint = drawColor();
  if (!ctx.texts || !ctx.list || text_.empty() || tint.a <= 0.0f || ctx.scale <= 0.0f) return;
  // Rendered at the picture's pixel size so letters stay sharp at any window size.
  const int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * ctx.scale)), 1, 512);
  const float maxWidth = wrap ? layout.local.width * ctx.scale : 0.0f;
  const int align = static_cast<int>(alignment);
  const TextCache::Rendered& r =
      ctx.texts->Get(id(), text_, px, bold, maxWidth, lineSpacing, align, ctx.backend);
  if (!r.texture) return;
  // Back to canvas units: fontSize 36 at scale 0.5 renders at 18 px, and a texture 100 px wide
  // then covers 200 units.
  const glm::vec2 size = glm::vec2(r.size) / ctx.scale;
  const Rect& box = layout.local;
  // The enum counts row by row from the top: MiddleRight is 5, so column 2 and row 1. Canvas y
  // grows upwards, so the top row hangs from yMax.
  const int column = align % 3, row = align / 3;
  const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - size.x) * 0.5f : box.xMax() - size.x;
  const float y = row == 0 ? box.yMax() - size.y : row == 1 ? box.y + (box.height - size.y) * 0.5f : box.y;
  const glm::vec2 local[4] = {{x, y}, {x + size.x, y}, {x + size.x, y + size.y}, {x, y + size.y}};
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  glm::vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = ctx.ToPicture(layout.toCanvas.Apply(local[i]));
  ctx.list->AddQuad(r.texture, corners, uv, tint);
}

}  // namespace tempest::engine
