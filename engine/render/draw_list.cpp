/*
 * Collects triangles into shared vertex and index arrays, plus commands that each cover a run of
 * indices. Every shape ends in AddQuad or AddConvexPolygon, which first ask CommandFor for a
 * command and then append vertices and indices. The top of the clip stack is read at that moment,
 * so a clip affects only shapes added while it is pushed. Items keep their order, since only the
 * latest command can be extended.
 */
#include "engine/render/draw_list.h"

#include <cmath>

#include "engine/core/assert.h"
#include "engine/render/sprite.h"

namespace tempest::engine {

// Clips still pushed are dropped too, so the next use of the list starts unclipped.
void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clipStack_.clear();
}

void DrawList::PushClipRect(Rect r) {
  // The stored rectangle is already cut by all those below it, so the top entry alone is the
  // effective clip and popping restores the outer one.
  clipStack_.push_back(clipStack_.empty() ? r : clipStack_.back().Intersect(r));
}

void DrawList::PopClipRect() {
  TEMPEST_ASSERT(!clipStack_.empty());
  clipStack_.pop_back();
}

// The returned reference points into commands_, so it holds only until another command is added.
// Callers must append their indices right after and raise indexCount to match, because firstIndex
// is taken from the current end of indices_.
DrawCommand& DrawList::CommandFor(TextureId texture, BlendMode blend) {
  const bool clipped = !clipStack_.empty();
  const Rect clip = clipped ? clipStack_.back() : Rect{};
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    if (last.texture == texture && last.blend == blend && last.clipped == clipped &&
        (!clipped || last.clip == clip))
      return last;
  }
  DrawCommand c;
  c.texture = texture;
  c.blend = blend;
  c.clipped = clipped;
  c.clip = clip;
  c.firstIndex = static_cast<int>(indices_.size());
  commands_.push_back(c);
  return commands_.back();
}

int DrawList::PushVertex(glm::vec2 p, glm::vec2 uv, Color c) {
  vertices_.push_back({p, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                       Color::ToByte(c.a), uv});
  return static_cast<int>(vertices_.size()) - 1;
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                       Color tint, BlendMode blend) {
  DrawCommand& cmd = CommandFor(texture, blend);
  const int base = PushVertex(corners[0], uvs[0], tint);
  for (int i = 1; i < 4; ++i) PushVertex(corners[i], uvs[i], tint);
  // Splits the quad along the diagonal from corner 0 to corner 2; with base 8 the indices are 8,
  // 9, 10, 8, 10, 11.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  cmd.indexCount += 6;
}

void DrawList::AddConvexPolygon(TextureId texture, std::span<const glm::vec2> points,
                                std::span<const glm::vec2> uvs, Color tint, BlendMode blend) {
  TEMPEST_ASSERT(points.size() == uvs.size());
  // Returning before CommandFor keeps a degenerate polygon from leaving a command without indices.
  if (points.size() < 3) return;
  DrawCommand& cmd = CommandFor(texture, blend);
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < points.size(); ++i) PushVertex(points[i], uvs[i], tint);
  // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, so nine indices. A fan from one point
  // fills the shape correctly only when it is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
    cmd.indexCount += 3;
  }
}

void DrawList::AddImage(TextureId texture, Rect r, Rect uv, Color tint, BlendMode blend) {
  const glm::vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()},
                                {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  const glm::vec2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()},
                            {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
  AddQuad(texture, corners, uvs, tint, blend);
}

void DrawList::AddRectFilled(Rect r, Color color) {
  AddImage(kWhiteTexture, r, {0, 0, 1, 1}, color);
}

void DrawList::AddSprite(const Sprite& sprite, Rect r, Color tint, Rect part) {
  const float du = sprite.u1 - sprite.u0, dv = sprite.v1 - sprite.v0;
  // A part of {0, 0, 0.5, 1} on a sprite spanning u 0.2 to 0.6 yields u 0.2 with width 0.2, its
  // left half.
  const Rect uv{sprite.u0 + part.x * du, sprite.v0 + part.y * dv, part.width * du, part.height * dv};
  AddImage(AtlasTexture(sprite.page), r, uv, tint);
}

void DrawList::AddLine(glm::vec2 a, glm::vec2 b, Color color, float thickness) {
  const glm::vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Skips a zero-length line, which has no direction and would divide by zero below.
  if (len <= 0.0f) return;
  // The perpendicular scaled to half the thickness: from (0, 0) to (10, 0) with thickness 2, n is
  // (0, 1) and the quad spans y -1 to 1.
  const glm::vec2 n = glm::vec2(-d.y, d.x) * (0.5f * thickness / len);
  const glm::vec2 corners[4] = {a - n, b - n, b + n, a + n};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  AddQuad(kWhiteTexture, corners, uvs, color);
}

void DrawList::AddRect(Rect r, Color color, float thickness) {
  // Limits the border to half the shorter side, so opposite strips never cross: a 10 by 4
  // rectangle with thickness 3 uses 2. The side strips below leave out the corners, so a
  // translucent colour is not blended twice there.
  const float t = std::min(thickness, std::min(r.width, r.height) * 0.5f);
  AddRectFilled({r.x, r.y, r.width, t}, color);
  AddRectFilled({r.x, r.yMax() - t, r.width, t}, color);
  AddRectFilled({r.x, r.y + t, t, r.height - 2 * t}, color);
  AddRectFilled({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

void DrawList::AddCircle(glm::vec2 center, float radius, Color color, float thickness, int segments) {
  // Three is the fewest segments that enclose an area, and the clamp also keeps the division below
  // away from zero.
  segments = std::max(segments, 3);
  glm::vec2 prev = center + glm::vec2(radius, 0.0f);
  for (int i = 1; i <= segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec2 next = center + radius * glm::vec2(std::cos(a), std::sin(a));
    AddLine(prev, next, color, thickness);
    prev = next;
  }
}

}  // namespace tempest::engine
