/*
 * Carries out the engine's drawing calls on an SDL renderer that targets either a window or a
 * surface owned by the backend. Textures are handed out as ids and looked up by Find, which falls
 * back to the white texture. A frame runs from BeginFrame through fills and triangle batches to an
 * optional ReadPixels and then Present. Clip, blend mode and draw colour are state that SDL keeps
 * between calls, so each drawing method sets what it depends on.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/platform/sdl_window.h"

namespace tempest::engine {

// Our vertex is handed to SDL_RenderGeometry as it is.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// Equal size alone would not catch swapped fields, so the offsets are checked too; DrawTriangles
// casts the vertex array without converting it.
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Anything other than Additive is drawn with ordinary alpha blending.
SDL_BlendMode ToSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Rounds outward so that partly covered pixels are kept: x from 10.2 to 20.5 becomes 10 to 21, a
// width of 11. Edges already on whole pixels do not move.
SDL_Rect ToSdl(Rect r) {
  const int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Untextured triangles sample this. It is large rather than 1×1 because SDL's software renderer
// draws an axis-aligned quad as a copy whose source rectangle it scales down with the clip; a
// one-pixel source rounds to nothing and the clipped quad vanishes.
SDL_Texture* MakeWhite(SDL_Renderer* renderer) {
  constexpr int kSize = 256;
  const std::vector<std::uint8_t> white(kSize * kSize * 4, 255);
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
  if (t) SDL_UpdateTexture(t, nullptr, white.data(), kSize * 4);
  return t;
}

}  // namespace

// Tries an accelerated renderer first and SDL's software one second; the fallback does not ask for
// vsync. Null is returned only when both fail.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SdlWindow& window, bool vsync) {
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
  SDL_Renderer* renderer = SDL_CreateRenderer(window.native(), -1, flags);
  if (!renderer) {
    Log(std::string("Render: no accelerated renderer (") + SDL_GetError() + "), using software");
    renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log(std::string("Render: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  // Logs what SDL reports it granted, which can differ from the flags asked for.
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    Log(std::string("Render: drawing with SDL's ") + info.name + " renderer" +
        ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync on" : ""));
  // The constructor is private, so std::make_unique cannot reach it. The window is borrowed and
  // has to outlive the backend.
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->window_ = &window;
  b->renderer_ = renderer;
  b->white_ = MakeWhite(renderer);
  return b;
}

// The surface is the render target and belongs to the backend, so it is freed here if the renderer
// cannot be made. window_ stays null, which makes BeginFrame skip the window requests.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log(std::string("Render: cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log(std::string("Render: cannot make a software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->surface_ = surface;
  b->renderer_ = renderer;
  b->white_ = MakeWhite(renderer);
  return b;
}

SdlRenderBackend::~SdlRenderBackend() {
  // The order matters: SDL frees a renderer's remaining textures along with it, so they are
  // destroyed while it is still alive, and the surface goes last because the software renderer
  // draws into it.
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  if (white_) SDL_DestroyTexture(white_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

glm::ivec2 SdlRenderBackend::outputSize() const {
  // The zeros are what the caller gets if SDL cannot report a size.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

SDL_Texture* SdlRenderBackend::Find(TextureId id) const {
  if (id == kWhiteTexture) return white_;
  auto it = textures_.find(id);
  // An unknown or destroyed id draws as white, so a stale id shows as a plain shape and not as a
  // failed lookup.
  return it == textures_.end() ? white_ : it->second;
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const std::uint8_t* rgba) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     width, height);
  if (!t) {
    Log(std::string("Render: cannot create a texture: ") + SDL_GetError());
    return kWhiteTexture;
  }
  // Linear filtering mixes neighbouring texels, which is why atlas sprites are packed with padding
  // around them.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // Without pixels the texture is only allocated, and UpdateTexture fills it piece by piece; the
  // atlas pages are made this way.
  if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  // The counter goes up before use and is not wound back, so the first id is 1 and a destroyed
  // texture's id is not handed out again.
  textures_.emplace(++lastTexture_, t);
  return lastTexture_;
}

void SdlRenderBackend::UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
  auto it = textures_.find(texture);
  if (it == textures_.end() || width <= 0 || height <= 0 || !rgba) return;
  int w = 0, h = 0;
  SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
  // An area may touch the far edge but not cross it: in a texture 256 wide, x 192 with width 64
  // passes and x 193 is skipped whole, not trimmed.
  if (x < 0 || y < 0 || x + width > w || y + height > h) {
    Log("Render: a texture update falls outside its texture; skipped");
    return;
  }
  const SDL_Rect area{x, y, width, height};
  SDL_UpdateTexture(it->second, &area, rgba, width * 4);
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

void SdlRenderBackend::BeginFrame() {
  // Pending window requests are applied before this frame's first drawing call. The clear then
  // paints the whole output black, which is what leaves the letterbox bars black.
  if (window_) window_->ApplyPendingRequests();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::FillRect(Rect r, Color color) {
  // The clip of the last batch would still be in force and could cut the fill short. Blending is
  // off so the colour replaces what is there, even with an alpha below 1.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(color.r), Color::ToByte(color.g),
                         Color::ToByte(color.b), Color::ToByte(color.a));
  const SDL_FRect f{r.x, r.y, r.width, r.height};
  SDL_RenderFillRectF(renderer_, &f);
}

void SdlRenderBackend::DrawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount,
                                     const Rect* clip) {
  if (indexCount <= 0) return;
  if (clip) {
    const SDL_Rect c = ToSdl(*clip);
    SDL_RenderSetClipRect(renderer_, &c);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  SDL_Texture* t = Find(texture);
  // SDL keeps the blend mode on the texture, and the white texture and atlas pages are shared by
  // additive and normal batches, so it is set again before each draw.
  SDL_SetTextureBlendMode(t, ToSdl(blend));
  SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                     indices, indexCount);
}

bool SdlRenderBackend::ReadPixels(Rect r, std::vector<std::uint8_t>& rgba) {
  const SDL_Rect area = ToSdl(r);
  if (area.w <= 0 || area.h <= 0) return false;
  // Four bytes a pixel, rows packed with no gap: 1280×720 takes 3,686,400 bytes. The vector is
  // already resized if the read then fails, so its contents count only when true is returned.
  rgba.resize(static_cast<std::size_t>(area.w) * area.h * 4);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, rgba.data(), area.w * 4) != 0) {
    Log(std::string("Render: cannot read pixels: ") + SDL_GetError());
    return false;
  }
  return true;
}

void SdlRenderBackend::Present() { SDL_RenderPresent(renderer_); }

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // A buffer that is too short would be read past its end: a 2×2 picture needs 16 bytes. Extra
  // bytes are accepted and ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    Log("Render: no pixels to write to " + path);
    return false;
  }
  // The surface borrows the caller's pixels without copying them, so rgba must stay alive until
  // the surface is freed. Saving only reads them, which is why the const_cast is acceptable, and
  // freeing the surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                      height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log(std::string("Render: cannot wrap pixels for ") + path + ": " + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log("Render: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tempest::engine
