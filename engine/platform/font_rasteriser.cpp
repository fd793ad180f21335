/*
 * Opens DejaVu Sans through SDL_ttf on demand, measures text and draws it as one byte of coverage
 * per pixel. Open starts the library at first use and caches a face per size and weight; Width,
 * LineSkip and Draw work on a face it returned. It returns null when the library or the font is
 * unavailable. SetFolder drops the cached faces, so pointers from earlier Open calls must not be
 * used after it.
 */
#include "engine/platform/font_rasteriser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace tempest::engine {

struct FontRasteriser::Face {
  TTF_Font* font = nullptr;
};

FontRasteriser& FontRasteriser::Shared() {
  static FontRasteriser fonts;
  return fonts;
}

FontRasteriser::FontRasteriser() = default;

FontRasteriser::~FontRasteriser() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  CloseFaces();
  if (ready_) TTF_Quit();
}

void FontRasteriser::CloseFaces() {
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face->font);
  faces_.clear();
}

FontRasteriser::Face* FontRasteriser::Open(int pixelSize, bool bold) {
  if (!tried_) {
    tried_ = true;
    ready_ = TTF_Init() == 0;
    if (!ready_) Log(std::string("Text: SDL_ttf unavailable (") + TTF_GetError() + "); sizes are estimated");
  }
  if (!ready_) return nullptr;
  // Size 16 gives 32 for regular and 33 for bold, so the two weights never share a key.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  const std::string path = folder_ + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  // The entry is stored even when the font does not open, so a failed size stays null and is not
  // tried again until SetFolder clears the cache.
  std::unique_ptr<Face>& face = faces_[key];
  if (TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize)) {
    face = std::make_unique<Face>(Face{font});
  } else if (!warned_) {
    warned_ = true;
    Log("Text: cannot open font " + path + " (" + TTF_GetError() + "); sizes are estimated");
  }
  return face.get();
}

float FontRasteriser::Width(Face& face, std::string_view text) {
  // SDL_ttf needs a null-terminated string, which a string_view does not promise.
  scratch_.assign(text);
  int w = 0, h = 0;
  TTF_SizeUTF8(face.font, scratch_.c_str(), &w, &h);
  return static_cast<float>(w);
}

float FontRasteriser::LineSkip(const Face& face) const { return static_cast<float>(TTF_FontLineSkip(face.font)); }

bool FontRasteriser::Draw(Face& face, std::string_view text, Coverage& out) {
  scratch_.assign(text);
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face.font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.alpha.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond width × 4 bytes.
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::uint8_t* dst = out.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w);
    // RGBA32 fixes the byte order whatever the platform, so byte 3 of each pixel is alpha.
    for (int x = 0; x < rgba->w; ++x) dst[x] = src[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

void FontRasteriser::SetFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder_ = std::move(folder);
  CloseFaces();
  // Lets a failure in the new folder be logged once again.
  warned_ = false;
}

}  // namespace tempest::engine
