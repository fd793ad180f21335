#include "engine/ui/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/render_backend.h"

namespace tempest::engine {

namespace {

// The fonts of the run, opened once per size and style. SDL_ttf needs no window, so headless
// runs measure exactly what a window would draw.
struct FontStore {
  std::string folder = "/usr/share/fonts/truetype/dejavu/";
  bool tried = false, ready = false, warned = false;
  std::unordered_map<int, TTF_Font*> fonts;
  std::string scratch;

  ~FontStore() {
    for (auto& [key, font] : fonts)
      if (font) TTF_CloseFont(font);
    if (ready) TTF_Quit();
  }

  TTF_Font* Get(int pixelSize, bool bold) {
    if (!tried) {
      tried = true;
      ready = TTF_Init() == 0;
      if (!ready) Log(std::string("Text: SDL_ttf unavailable (") + TTF_GetError() + "); sizes are estimated");
    }
    if (!ready) return nullptr;
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string path = folder + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !warned) {
      warned = true;
      Log("Text: cannot open font " + path + " (" + TTF_GetError() + "); sizes are estimated");
    }
    fonts[key] = font;
    return font;
  }

  /// Width in pixels of text[begin, end).
  float Measure(TTF_Font* font, std::string_view text, int pixelSize) {
    if (text.empty()) return 0.0f;
    if (!font) {
      // Estimate: DejaVu Sans averages a little over half an em per character.
      int codepoints = 0;
      for (char c : text) codepoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      return 0.55f * static_cast<float>(pixelSize * codepoints);
    }
    scratch.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
    return static_cast<float>(w);
  }
};

FontStore& Fonts() {
  static FontStore store;
  return store;
}

}  // namespace

struct TextCache::Entry {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  float maxWidth = 0.0f, lineSpacing = 1.0f;
  int alignment = 0;
  RenderBackend* backend = nullptr;
  TextLayout layout;
  Rendered rendered;
  std::uint64_t lastFrame = 0;
};

TextCache::TextCache() = default;
// Textures go with their backend; the renderer is torn down before the UI, so none are freed here.
TextCache::~TextCache() = default;

void TextCache::SetFontFolder(std::string folder) {
  FontStore& f = Fonts();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  f.folder = std::move(folder);
  for (auto& [key, font] : f.fonts)
    if (font) TTF_CloseFont(font);
  f.fonts.clear();
  f.warned = false;
}

bool TextCache::hasFont() { return Fonts().Get(16, false) != nullptr; }

void TextCache::Layout(std::string_view text, int pixelSize, bool bold, float maxWidth,
                       float lineSpacing, TextLayout& out) {
  FontStore& fonts = Fonts();
  pixelSize = std::clamp(pixelSize, 1, 512);
  TTF_Font* font = fonts.Get(pixelSize, bold);
  const auto measure = [&](std::size_t b, std::size_t e) { return fonts.Measure(font, text.substr(b, e - b), pixelSize); };
  out.lines.clear();
  out.lineHeight = (font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.17f * static_cast<float>(pixelSize)) * lineSpacing;
  const auto push = [&](std::size_t b, std::size_t e, float w) { out.lines.push_back({b, e, w}); };

  std::size_t pb = 0;
  while (!text.empty()) {
    std::size_t pe = text.find('\n', pb);
    if (pe == std::string_view::npos) pe = text.size();
    if (maxWidth <= 0.0f) {
      push(pb, pe, measure(pb, pe));
    } else {
      // Greedy word wrap; a word wider than the line gets a line of its own.
      std::size_t start = pb, accepted = pb, i = pb;
      float acceptedWidth = 0.0f;
      const std::size_t before = out.lines.size();
      while (i < pe) {
        std::size_t wordEnd = i;
        while (wordEnd < pe && text[wordEnd] != ' ') ++wordEnd;
        const float w = measure(start, wordEnd);
        if (w <= maxWidth || accepted == start) {
          accepted = wordEnd;
          acceptedWidth = w;
          i = wordEnd;
          while (i < pe && text[i] == ' ') ++i;
        } else {
          push(start, accepted, acceptedWidth);
          start = accepted = i;
          acceptedWidth = 0.0f;
        }
      }
      if (accepted > start || out.lines.size() == before) push(start, accepted, acceptedWidth);
    }
    if (pe >= text.size()) break;
    pb = pe + 1;
  }
  out.width = 0.0f;
  for (const TextLayout::Line& l : out.lines) out.width = std::max(out.width, l.width);
  out.height = out.lineHeight * static_cast<float>(out.lines.size());
}

const TextCache::Rendered& TextCache::Get(ObjectId owner, std::string_view text, int pixelSize,
                                          bool bold, float maxWidth, float lineSpacing,
                                          int alignment, RenderBackend* backend) {
  const std::uint64_t key = (static_cast<std::uint64_t>(owner.generation) << 32) | owner.index;
  std::unique_ptr<Entry>& slot = entries_[key];
  if (!slot) slot = std::make_unique<Entry>();
  Entry& e = *slot;
  e.lastFrame = frame_;
  const bool same = e.text == text && e.pixelSize == pixelSize && e.bold == bold &&
                    std::fabs(e.maxWidth - maxWidth) < 0.5f && e.lineSpacing == lineSpacing &&
                    e.alignment == alignment && e.backend == backend;
  if (same) return e.rendered;
  e.text.assign(text);
  e.pixelSize = pixelSize;
  e.bold = bold;
  e.maxWidth = maxWidth;
  e.lineSpacing = lineSpacing;
  e.alignment = alignment;
  if (e.backend != backend && e.rendered.texture) e.rendered.texture = 0;  // belonged to another backend
  e.backend = backend;
  Layout(e.text, pixelSize, bold, maxWidth, lineSpacing, e.layout);
  e.rendered.size = {static_cast<int>(std::ceil(e.layout.width)), static_cast<int>(std::ceil(e.layout.height))};
  if (backend && backend->drawsPixels() && e.rendered.size.x > 0 && e.rendered.size.y > 0) {
    Render(e, backend);
  } else if (e.rendered.texture && backend) {
    backend->DestroyTexture(e.rendered.texture);
    e.rendered.texture = 0;
  }
  return e.rendered;
}

void TextCache::Render(Entry& e, RenderBackend* backend) {
  TTF_Font* font = Fonts().Get(std::clamp(e.pixelSize, 1, 512), e.bold);
  if (!font) return;
  ++renders_;
  const int w = e.rendered.size.x, h = e.rendered.size.y;
  pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
  for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0;  // white, transparent
  std::string& line = Fonts().scratch;
  const int column = e.alignment % 3;
  for (std::size_t li = 0; li < e.layout.lines.size(); ++li) {
    const TextLayout::Line& l = e.layout.lines[li];
    if (l.end <= l.begin) continue;
    line.assign(e.text, l.begin, l.end - l.begin);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) continue;
    const int x0 = column == 0 ? 0 : column == 1 ? (w - rgba->w) / 2 : w - rgba->w;
    const int y0 = static_cast<int>(static_cast<float>(li) * e.layout.lineHeight);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      const int ty = y0 + y;
      if (ty < 0 || ty >= h) continue;
      const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        const int tx = x0 + x;
        if (tx < 0 || tx >= w) continue;
        pixels_[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) + static_cast<std::size_t>(tx)) * 4 + 3] =
            src[x * 4 + 3];
      }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
  }
  if (e.rendered.texture) backend->DestroyTexture(e.rendered.texture);
  e.rendered.texture = backend->CreateTexture(w, h, pixels_.data());
}

void TextCache::EndFrame(RenderBackend* backend) {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Labels not drawn for two seconds (hidden panels, destroyed objects) give their texture back.
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = *it->second;
    if (e.lastFrame + 120 >= frame_) {
      ++it;
      continue;
    }
    if (e.rendered.texture && backend && e.backend == backend) backend->DestroyTexture(e.rendered.texture);
    it = entries_.erase(it);
  }
}

}  // namespace tempest::engine
