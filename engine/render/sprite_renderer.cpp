#include "engine/render/sprite_renderer.h"

#include "engine/content/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite_library.h"

namespace tempest::engine {

bool SpriteRenderer::SetSprite(std::string_view name) {
  SpriteLibrary* library = SpriteLibrary::Current();
  if (!library) {
    // Headless: no pictures exist, so the name waits, as it does when content is read.
    pendingSprite_ = name;
    return false;
  }
  const Sprite* found = library->Get(name);
  if (!found) return false;
  sprite = found;
  pendingSprite_.clear();
  return true;
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  // Until it wakes the name is the truth: a copy of a template may carry a pointer into the
  // library of a host that has gone.
  SpriteRef ref{!pendingSprite_.empty() ? pendingSprite_ : sprite ? sprite->name : std::string()};
  v.Field("sprite", ref);
  v.Field("color", color);
  v.Field("flipX", flipX);
  v.Field("flipY", flipY);
  if (!v.Reads()) return;
  pendingSprite_.clear();
  if (ref.empty()) {
    sprite = nullptr;
    return;
  }
  SpriteLibrary* library = SpriteLibrary::Current();
  sprite = library ? library->Get(ref.name) : nullptr;
  if (sprite || !library) pendingSprite_ = ref.name;  // looked up again on wake
}

void SpriteRenderer::Awake() {
  if (pendingSprite_.empty()) return;
  SpriteLibrary* library = SpriteLibrary::Current();
  sprite = library ? library->Get(pendingSprite_) : nullptr;
  pendingSprite_.clear();
}

void SpriteRenderer::WorldCorners(glm::vec3 out[4]) const {
  const Rect r = sprite ? sprite->localRect() : Rect{};
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  const glm::vec2 local[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()},
                              {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  const glm::mat4 m = transform().localToWorldMatrix();
  for (int i = 0; i < 4; ++i)
    out[i] = glm::vec3(m * glm::vec4(local[i].x * sx, local[i].y * sy, 0.0f, 1.0f));
}

Bounds SpriteRenderer::bounds() const {
  // Asked every frame by the visibility pass, and most sprites stand still between frames.
  const BoundsFrom from{transform().poseVersion(), sprite, flipX, flipY};
  if (from == boundsFrom_) return bounds_;
  glm::vec3 c[4];
  WorldCorners(c);
  bounds_ = Bounds::MinMax(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                           glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
  boundsFrom_ = from;
  return bounds_;
}

void SpriteRenderer::Submit(RenderQueue& queue, const Camera&) {
  if (!sprite) return;
  glm::vec3 world[4];
  WorldCorners(world);
  const glm::vec2 corners[4] = {queue.ToOutput(world[0]), queue.ToOutput(world[1]),
                                queue.ToOutput(world[2]), queue.ToOutput(world[3])};
  const glm::vec2 uvs[4] = {{sprite->u0, sprite->v1}, {sprite->u1, sprite->v1},
                            {sprite->u1, sprite->v0}, {sprite->u0, sprite->v0}};
  const Material& m = sharedMaterial();
  const Color tint = color * m.color();
  const TextureId texture = AtlasTexture(sprite->page);
  switch (m.shader()->kind()) {
    case ShaderKind::SpritesDefault:
      queue.AddQuad(*this, 0, texture, BlendMode::Alpha, corners, uvs, tint);
      break;
    case ShaderKind::Additive:
      queue.AddQuad(*this, 0, texture, BlendMode::Additive, corners, uvs, tint);
      break;
    case ShaderKind::Ghost: {
      // The ghost is the sprite pulled toward its tint: the body drawn at (1 − fade) of its
      // colour, then a white silhouette added at `fade`, so every pixel ends at
      // tint × lerp(texture, 1, fade) with the sprite's own alpha.
      const float fade = std::clamp(m.GetFloat("_TextureFade"), 0.0f, 1.0f);
      const float body = 1.0f - fade;
      queue.AddQuad(*this, 0, texture, BlendMode::Alpha, corners, uvs,
                    {tint.r * body, tint.g * body, tint.b * body, tint.a});
      SpriteLibrary* library = queue.sprites();
      if (fade <= 0.0f || !library) break;
      const Sprite& white = *library->Silhouette(*sprite);
      const glm::vec2 whiteUvs[4] = {{white.u0, white.v1}, {white.u1, white.v1},
                                     {white.u1, white.v0}, {white.u0, white.v0}};
      queue.AddQuad(*this, 1, AtlasTexture(white.page), BlendMode::Additive, corners, whiteUvs,
                    {tint.r * fade, tint.g * fade, tint.b * fade, tint.a});
      break;
    }
  }
}

}  // namespace tempest::engine
