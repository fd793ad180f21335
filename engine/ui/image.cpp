/*
 * Draws a sprite or a plain rectangle, cut down by its fill amount. Draw resolves the sprite, fits
 * the rectangle to its proportions if asked, then emits a polygon for radial fills or a quad for
 * linear ones. Shapes are worked out in local units and pass through the layout's transform and
 * ToPicture last. The resolved sprite is cached against its name.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/radial_fill.h"

namespace tempest::engine {

void Image::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v.Field("sprite", sprite);
  v.Field("fillMethod", fillMethod);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillClockwise", fillClockwise);
  v.Field("fillAmount", fillAmount);
  v.Field("preserveAspect", preserveAspect);
}

// The cache needs no reset: resolvedSprite compares names and looks the new one up on its next
// call.
void Image::SetSprite(std::string_view name) { sprite.name.assign(name); }

void Image::SetSprite(const Sprite* s) {
  sprite.name = s ? s->name : std::string();
  // Fills the cache directly, so no lookup follows while the name stays the same. The pointer is
  // kept as given and must outlive its use here.
  resolved_ = s;
  resolvedName_ = sprite.name;
  resolvedOnce_ = true;
}

const Sprite* Image::resolvedSprite() const {
  if (!resolvedOnce_ || resolvedName_ != sprite.name) {
    SpriteLibrary* library = SpriteLibrary::Current();
    resolved_ = sprite.name.empty() || !library ? nullptr : library->Get(sprite.name);
    resolvedName_ = sprite.name;
    // Without a library yet, try again next time rather than remember the miss.
    resolvedOnce_ = library != nullptr || sprite.name.empty();
  }
  return resolved_;
}

void Image::Draw(UiDrawContext& ctx, const UiLayout& layout) {
  const Color tint = drawColor();
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (tint.a <= 0.0f || amount <= 0.0f || !ctx.list) return;
  const Sprite* s = resolvedSprite();
  const TextureId texture = s ? AtlasTexture(s->page) : kWhiteTexture;
  // Sprite texture coordinates: v0 is the top row, and UI space runs y up.
  const float u0 = s ? s->u0 : 0.0f, u1 = s ? s->u1 : 1.0f;
  const float vTop = s ? s->v0 : 0.0f, vBottom = s ? s->v1 : 1.0f;
  // Maps a fraction of the image, (0, 0) at bottom left, to texture coordinates: f.y = 0 gives
  // vBottom and f.y = 1 gives vTop.
  const auto uvAt = [&](glm::vec2 f) { return glm::vec2(u0 + (u1 - u0) * f.x, vBottom + (vTop - vBottom) * f.y); };

  Rect r = layout.local;
  if (preserveAspect && s && s->pw > 0 && s->ph > 0 && r.width > 0 && r.height > 0) {
    const float aspect = static_cast<float>(s->pw) / static_cast<float>(s->ph);
    const glm::vec2 c = r.center();
    // Shrinks the side that is too long. A square sprite in a 200×100 rectangle gets width 100,
    // and the saved centre then moves x in by 50.
    if (r.width / r.height > aspect) r.width = r.height * aspect;
    else r.height = r.width / aspect;
    r.x = c.x - r.width * 0.5f;
    r.y = c.y - r.height * 0.5f;
  }
  if (r.width <= 0.0f || r.height <= 0.0f) return;

  if (fillMethod == FillMethod::Radial360) {
    static std::vector<glm::vec2> points, uvs;  // the UI draws on one thread; storage is kept
    RadialFillPolygon(r, amount, fillOrigin, fillClockwise, points);
    uvs.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The fraction must be taken before the next line overwrites the point with its picture
      // position.
      uvs[i] = uvAt({(points[i].x - r.x) / r.width, (points[i].y - r.y) / r.height});
      points[i] = ctx.ToPicture(layout.toCanvas.Apply(points[i]));
    }
    ctx.list->AddConvexPolygon(texture, points, uvs, tint);
    return;
  }
  Rect part;
  const Rect shown = LinearFillRect(r, amount, fillMethod == FillMethod::Vertical, fillOrigin, &part);
  const glm::vec2 local[4] = {{shown.xMin(), shown.yMin()}, {shown.xMax(), shown.yMin()},
                              {shown.xMax(), shown.yMax()}, {shown.xMin(), shown.yMax()}};
  // Texture corners come from the filled part, so a partial bar shows a cut of the sprite and does
  // not squeeze the whole of it in.
  const glm::vec2 frac[4] = {{part.xMin(), part.yMin()}, {part.xMax(), part.yMin()},
                             {part.xMax(), part.yMax()}, {part.xMin(), part.yMax()}};
  glm::vec2 corners[4], uv[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = ctx.ToPicture(layout.toCanvas.Apply(local[i]));
    uv[i] = uvAt(frac[i]);
  }
  ctx.list->AddQuad(texture, corners, uv, tint);
}

}  // namespace tempest::engine
