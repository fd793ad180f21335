#pragma once
// SdlRenderBackend: draws through an SDL renderer, into the game window or into an offscreen
// software surface (tests, benchmarks, screenshots without a display).
#include <memory>
#include <unordered_map>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tempest::engine {

class SdlWindow;

class SdlRenderBackend : public RenderBackend {
 public:
  /// A renderer for the window, vsync on unless asked off; null (logged) on failure.
  static std::unique_ptr<SdlRenderBackend> ForWindow(SdlWindow& window, bool vsync = true);
  /// A software renderer drawing into a surface of its own; needs no display.
  static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height);
  ~SdlRenderBackend() override;

  bool drawsPixels() const override { return true; }
  glm::ivec2 outputSize() const override;
  TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  void BeginFrame() override;
  void FillRect(Rect r, Color color) override;
  void DrawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, const Rect* clip) override;
  bool ReadPixels(Rect r, std::vector<std::uint8_t>& rgba) override;
  void Present() override;

  /// The SDL renderer, for the developer overlay's own SDL renderer backend.
  SDL_Renderer* native() const { return renderer_; }

 private:
  SdlRenderBackend() = default;
  SDL_Texture* Find(TextureId id) const;

  SdlWindow* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Texture* white_ = nullptr;    // sampled by untextured triangles
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  TextureId lastTexture_ = 0;
};

/// Writes RGBA rows (from the top) as a PNG; false (logged) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace tempest::engine
