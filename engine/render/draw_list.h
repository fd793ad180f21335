#pragma once
// DrawList: textured, coloured triangles grouped into commands by texture, blend and clip; the UI
// draws screen-space quads with it and the developer overlay draws world-space lines and boxes.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/rect.h"

namespace tempest::engine {

struct Sprite;

/// A texture: 0 is plain white, AtlasTexture(page) a sprite page, others backend textures.
using TextureId = std::uint32_t;
inline constexpr TextureId kWhiteTexture = 0;
inline constexpr TextureId kAtlasTextureBit = 0x80000000u;
/// The texture id of a sprite atlas page.
constexpr TextureId AtlasTexture(int page) { return kAtlasTextureBit | static_cast<TextureId>(page); }

enum class BlendMode : std::uint8_t { Alpha, Additive };

/// One corner: position, straight-alpha colour bytes, texture coordinates. The layout matches
/// SDL_Vertex so the SDL backend hands the array over as it is.
struct Vertex {
  glm::vec2 position;
  std::uint8_t r, g, b, a;
  glm::vec2 uv;
};

/// A run of indices drawn with one texture, blend and clip.
struct DrawCommand {
  TextureId texture = kWhiteTexture;
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  Rect clip;  // in the list's units (pixels of the picture for screen lists)
  int firstIndex = 0;
  int indexCount = 0;
};

class DrawList {
 public:
  /// Empties the list, keeping its storage (no allocation in steady frames).
  void Clear();

  /// Later items are cut to `r` (intersected with the clip already pushed).
  void PushClipRect(Rect r);
  void PopClipRect();

  /// A filled rectangle.
  void AddRectFilled(Rect r, Color color);
  /// A rectangle outline of `thickness` (in the list's units), drawn inside the rectangle.
  void AddRect(Rect r, Color color, float thickness = 1.0f);
  /// A line segment of `thickness`.
  void AddLine(glm::vec2 a, glm::vec2 b, Color color, float thickness = 1.0f);
  /// A circle outline made of `segments` lines.
  void AddCircle(glm::vec2 center, float radius, Color color, float thickness = 1.0f,
                 int segments = 24);
  /// A textured rectangle; uv is (u0, v0, width, height) on the texture.
  void AddImage(TextureId texture, Rect r, Rect uv, Color tint = Color::white(),
                BlendMode blend = BlendMode::Alpha);
  /// A sprite stretched over `r`; `part` picks a fraction of the sprite (0, 0, 1, 1 is all of
  /// it, y down) so bars can show a fill amount.
  void AddSprite(const Sprite& sprite, Rect r, Color tint = Color::white(), Rect part = {0, 0, 1, 1});
  /// Any quad: corners in order around it with their texture coordinates.
  void AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4], Color tint,
               BlendMode blend = BlendMode::Alpha);
  /// A convex polygon as a fan from its first point (radial fills, pies).
  void AddConvexPolygon(TextureId texture, std::span<const glm::vec2> points,
                        std::span<const glm::vec2> uvs, Color tint, BlendMode blend = BlendMode::Alpha);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }

 private:
  /// The command new triangles go into, starting another when texture, blend or clip change.
  DrawCommand& CommandFor(TextureId texture, BlendMode blend);
  int PushVertex(glm::vec2 p, glm::vec2 uv, Color c);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clipStack_;
};

}  // namespace tempest::engine
