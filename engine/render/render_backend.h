#pragma once
// RenderBackend: where triangles end up. The SDL backend draws into a window or an offscreen
// surface; the null backend only counts, for tests and headless runs.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/rect.h"

namespace tempest::engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// False for the null backend: nothing reaches a screen.
  virtual bool drawsPixels() const = 0;
  /// The whole output in pixels (window or surface), bars included.
  virtual glm::ivec2 outputSize() const = 0;

  /// A texture from RGBA pixels (rows from the top, straight alpha), or of unset pixels when
  /// `rgba` is null; 0 on failure.
  virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
  /// Replaces the rectangle at (x, y) of `width` × `height` pixels of a texture with `rgba`
  /// (that many pixels, rows from the top).
  virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  /// Starts a frame: the whole output cleared to black (the letterbox bars).
  virtual void BeginFrame() = 0;
  /// Fills `r` (output pixels, y down) with a colour.
  virtual void FillRect(Rect r, Color color) = 0;
  /// Draws indexed triangles with one texture and blend, cut to `clip` (output pixels) if given.
  virtual void DrawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount,
                             const Rect* clip) = 0;
  /// Reads the frame drawn so far as RGBA rows (from the top) of `r`; false when impossible.
  virtual bool ReadPixels(Rect r, std::vector<std::uint8_t>& rgba) = 0;
  /// Shows the frame.
  virtual void Present() = 0;
};

/// The backend of headless runs: keeps counts of what would have been drawn.
class NullRenderBackend : public RenderBackend {
 public:
  explicit NullRenderBackend(glm::ivec2 size = {1280, 720}) : size_(size) {}

  bool drawsPixels() const override { return false; }
  glm::ivec2 outputSize() const override { return size_; }
  TextureId CreateTexture(int, int, const std::uint8_t*) override { return ++lastTexture_; }
  void UpdateTexture(TextureId, int, int, int, int, const std::uint8_t*) override { ++textureUpdates; }
  void DestroyTexture(TextureId) override {}
  void BeginFrame() override;
  void FillRect(Rect, Color) override { ++fills; }
  void DrawTriangles(TextureId texture, BlendMode blend, const Vertex*, int vertexCount,
                     const int*, int indexCount, const Rect*) override;
  bool ReadPixels(Rect, std::vector<std::uint8_t>&) override { return false; }
  void Present() override { ++frames; }

  /// Counts of the last frame (since BeginFrame), and of the run.
  int drawCalls = 0, triangles = 0, fills = 0;
  int frames = 0, textureUpdates = 0;
  /// Texture and blend of each call of the last frame, in order.
  struct Call {
    TextureId texture;
    BlendMode blend;
    int indexCount;
  };
  std::vector<Call> calls;

 private:
  glm::ivec2 size_;
  TextureId lastTexture_ = 0;
};

}  // namespace tempest::engine
