#pragma once
// RenderQueue: the quads one camera pass collects from renderers, sorted by sorting layer, then
// order, then creation, and cut into as few texture/blend runs as the order allows.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/rect.h"

namespace tempest::engine {

class Camera;
class Renderer;
class SpriteLibrary;
class RenderBackend;

/// Maps the ids of draw lists (atlas pages, backend textures) to backend textures.
class TextureResolver {
 public:
  virtual ~TextureResolver() = default;
  virtual TextureId Resolve(TextureId id) const = 0;
};

class RenderQueue {
 public:
  /// Starts a pass of `camera` drawing into `viewport` (output pixels, y down).
  void Begin(const Camera& camera, Rect viewport, SpriteLibrary* sprites);
  /// World point → output pixel of this pass.
  glm::vec2 ToOutput(glm::vec3 world) const {
    return {offset_.x + world.x * scale_.x, offset_.y + world.y * scale_.y};
  }
  /// Output pixels per world unit of this pass.
  float pixelsPerUnit() const { return scale_.x; }
  SpriteLibrary* sprites() const { return sprites_; }

  /// Adds a quad (corners in output pixels, around the quad) for `renderer`; `pass` orders a
  /// renderer's own layers (the ghost's flash after its body).
  void AddQuad(const Renderer& renderer, int pass, TextureId texture, BlendMode blend,
               const glm::vec2 corners[4], const glm::vec2 uvs[4], Color color);
  /// Sorts the quads and draws them, one backend call per texture/blend run.
  void Flush(RenderBackend& backend, const TextureResolver& textures);

  /// Counts of the last flush.
  int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
  int batchCount() const { return batches_; }

 private:
  struct Item {
    int layer, order;
    std::uint64_t serial;
    int pass;
    TextureId texture;
    BlendMode blend;
    int firstQuad, quads;
  };
  glm::vec2 offset_{0.0f}, scale_{1.0f};
  Rect viewport_;
  SpriteLibrary* sprites_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Item> items_;
  int batches_ = 0;
};

}  // namespace tempest::engine
