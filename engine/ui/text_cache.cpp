/*
 * Breaks texts into measured lines and keeps one rendered texture per owner. Get compares a
 * label's inputs with those of its last call and, on a difference, runs Layout and then Render,
 * which fills a white pixel buffer whose alpha is the glyph coverage. EndFrame advances the frame
 * counter that Get stamps on entries and drops the stale ones. The pixel and line buffers are
 * shared by all renders, so they hold nothing between calls that matters.
 */
#include "engine/ui/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/font_rasteriser.h"
#include "engine/render/render_backend.h"

namespace tempest::engine {

namespace {

/// Width in pixels of one line of text; without a font, an estimate.
float Measure(FontRasteriser::Face* face, std::string_view text, int pixelSize) {
  if (text.empty()) return 0.0f;
  if (!face) {
    // DejaVu Sans averages a little over half an em per character.
    int codepoints = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte "é" is one character.
    for (char c : text) codepoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 0.55f * static_cast<float>(pixelSize * codepoints);
  }
  return FontRasteriser::Shared().Width(*face, text);
}

}  // namespace

// One label's slot: the inputs of its last layout, which Get compares, and the results made from
// them.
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

// Constructor and destructor are defined here because the map's unique_ptr needs the complete
// Entry, which the header only declares.
TextCache::TextCache() = default;
// Textures go with their backend; the renderer is torn down before the UI, so none are freed here.
TextCache::~TextCache() = default;

void TextCache::SetFontFolder(std::string folder) { FontRasteriser::Shared().SetFolder(std::move(folder)); }

bool TextCache::hasFont() { return FontRasteriser::Shared().Open(16, false) != nullptr; }

void TextCache::Layout(std::string_view text, int pixelSize, bool bold, float maxWidth,
                       float lineSpacing, TextLayout& out) {
  FontRasteriser& fonts = FontRasteriser::Shared();
  pixelSize = std::clamp(pixelSize, 1, 512);
  FontRasteriser::Face* face = fonts.Open(pixelSize, bold);
  const auto measure = [&](std::size_t b, std::size_t e) { return Measure(face, text.substr(b, e - b), pixelSize); };
  out.lines.clear();
  out.lineHeight = (face ? fonts.LineSkip(*face) : 1.17f * static_cast<float>(pixelSize)) * lineSpacing;
  const auto push = [&](std::size_t b, std::size_t e, float w) { out.lines.push_back({b, e, w}); };

  std::size_t pb = 0;
  // An empty text yields no lines and height 0, while a '\n' opens a new line even with nothing
  // after it: "a\n" gives two lines.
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
      // Each step measures from the line's start to the end of the next word, so inner spaces
      // count. With the estimate at 20 px (11 px a character) and maxWidth 80, "one two six"
      // accepts "one" (33) and "one two" (77), finds 121 too wide, pushes bytes 0 to 7 and leaves
      // "six" for the next line.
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
          // i stays on the word that did not fit; the next pass measures it again as the first of
          // its line, where accepted == start takes it at any width, so the loop cannot stall.
          start = accepted = i;
          acceptedWidth = 0.0f;
        }
      }
      // accepted stops at the end of the last word, so trailing spaces are left out of the line. A
      // paragraph without words still gets one empty line, which keeps blank lines in the height.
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
  // Generation in the high half, index in the low: two owners with the same index but different
  // generations never share an entry.
  const std::uint64_t key = (static_cast<std::uint64_t>(owner.generation) << 32) | owner.index;
  std::unique_ptr<Entry>& slot = entries_[key];
  if (!slot) slot = std::make_unique<Entry>();
  Entry& e = *slot;
  e.lastFrame = frame_;
  // A wrap width that moved by less than half a pixel counts as unchanged, so tiny layout jitter
  // does not cause a new render.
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
  // Rounded up so a fractional last pixel column or row still fits: 40.2 by 18.5 becomes 41 by 19.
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
  FontRasteriser& fonts = FontRasteriser::Shared();
  FontRasteriser::Face* face = fonts.Open(std::clamp(e.pixelSize, 1, 512), e.bold);
  if (!face) return;
  ++renders_;
  const int w = e.rendered.size.x, h = e.rendered.size.y;
  pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
  for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0;  // white, transparent
  const int column = e.alignment % 3;
  for (std::size_t li = 0; li < e.layout.lines.size(); ++li) {
    const TextLayout::Line& l = e.layout.lines[li];
    if (l.end <= l.begin) continue;
    if (!fonts.Draw(*face, std::string_view(e.text).substr(l.begin, l.end - l.begin), line_)) continue;
    // Lines are aligned inside the texture by their rasterised width: a 40 px line centred in 100
    // px starts at x = 30. Only the column matters here; Text::Draw applies the row when it places
    // the whole quad.
    const int x0 = column == 0 ? 0 : column == 1 ? (w - line_.width) / 2 : w - line_.width;
    const int y0 = static_cast<int>(static_cast<float>(li) * e.layout.lineHeight);
    for (int y = 0; y < line_.height; ++y) {
      const int ty = y0 + y;
      // Coverage that falls outside the measured size is cut off, which keeps the write below
      // inside pixels_.
      if (ty < 0 || ty >= h) continue;
      const std::uint8_t* src = line_.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(line_.width);
      for (int x = 0; x < line_.width; ++x) {
        const int tx = x0 + x;
        if (tx < 0 || tx >= w) continue;
        pixels_[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) + static_cast<std::size_t>(tx)) * 4 + 3] = src[x];
      }
    }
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
    // Stale entries are looked for on every 60th frame only, so a label goes 121 to 180 frames
    // after its last Get: one last drawn at frame 0 survives the checks at 60 and 120 and is
    // erased at 180.
    if (e.lastFrame + 120 >= frame_) {
      ++it;
      continue;
    }
    // A texture id means something only to the backend that made it, so an entry of another
    // backend is erased without a destroy call.
    if (e.rendered.texture && backend && e.backend == backend) backend->DestroyTexture(e.rendered.texture);
    it = entries_.erase(it);
  }
}

}  // namespace tempest::engine
