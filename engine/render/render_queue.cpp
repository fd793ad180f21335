/*
 * Collects one camera pass as quads in output pixels and draws them in sorted order. Begin fixes
 * the world-to-pixel mapping and empties the lists, renderers then call AddQuad, and Flush sorts
 * the items and sends runs to the backend. Sorting moves only the items; vertices stay where they
 * were added and are found through firstQuad.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"

namespace tempest::engine {

void RenderQueue::Begin(const Camera& camera, Rect viewport, SpriteLibrary* sprites) {
  const Rect view = camera.viewRect();
  viewport_ = viewport;
  sprites_ = sprites;
  // World x grows right like output x; world y grows up while output y grows down.
  scale_ = {viewport.width / view.width, -viewport.height / view.height};
  // For a 1280 by 720 viewport at the origin and a 16 by 9 view centred on zero, scale is (80,
  // -80) and offset (640, 360), so world y 4.5 lands on row 0.
  offset_ = {viewport.x - view.x * scale_.x, viewport.y - view.yMax() * scale_.y};
  vertices_.clear();
  items_.clear();
  batches_ = 0;
}

void RenderQueue::AddQuad(const Renderer& renderer, int pass, TextureId texture, BlendMode blend,
                          const glm::vec2 corners[4], const glm::vec2 uvs[4], Color color) {
  const std::uint8_t r = Color::ToByte(color.r), g = Color::ToByte(color.g),
                     b = Color::ToByte(color.b), a = Color::ToByte(color.a);
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], r, g, b, a, uvs[i]});
  const int quad = static_cast<int>(vertices_.size() / 4) - 1;
  // A renderer's quads of one pass stay together (particles), so they sort as one item.
  if (!items_.empty()) {
    Item& last = items_.back();
    if (last.serial == renderer.creationSerial() && last.pass == pass &&
        last.texture == texture && last.blend == blend && last.firstQuad + last.quads == quad) {
      ++last.quads;
      return;
    }
  }
  items_.push_back({SortingLayers::ValueOf(renderer.sortingLayerID()), renderer.sortingOrder,
                    renderer.creationSerial(), pass, texture, blend, quad, 1});
}

void RenderQueue::Flush(RenderBackend& backend, const TextureResolver& textures) {
  // std::sort is not stable, so firstQuad settles the remaining ties and keeps a renderer's quads
  // in the order they were added.
  std::sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.serial != y.serial) return x.serial < y.serial;
    if (x.pass != y.pass) return x.pass < y.pass;
    return x.firstQuad < y.firstQuad;
  });
  indices_.clear();
  std::size_t i = 0;
  while (i < items_.size()) {
    // One run: every following item with the same texture and blend.
    const TextureId texture = items_[i].texture;
    const BlendMode blend = items_[i].blend;
    const std::size_t first = indices_.size();
    // Only neighbours are joined, because reaching past a different texture would change what
    // covers what: textures A, B, A take three calls.
    for (; i < items_.size() && items_[i].texture == texture && items_[i].blend == blend; ++i) {
      for (int q = 0; q < items_[i].quads; ++q) {
        // Each quad owns four consecutive vertices, so quad 2 gives the triangles 8, 9, 10 and 8,
        // 10, 11.
        const int v = (items_[i].firstQuad + q) * 4;
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(v + k);
      }
    }
    // The index pointer holds only for this call, as the next run may reallocate the buffer.
    backend.DrawTriangles(textures.Resolve(texture), blend, vertices_.data(),
                          static_cast<int>(vertices_.size()), indices_.data() + first,
                          static_cast<int>(indices_.size() - first), &viewport_);
    ++batches_;
  }
}

}  // namespace tempest::engine
