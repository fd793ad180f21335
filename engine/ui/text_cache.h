#pragma once
// TextCache: lays out and renders UI texts in the FontRasteriser's DejaVu Sans, one texture per
// label, kept until the label's text, size, style or width change, and dropped when a label has
// not been drawn for a while. Without a font file, measurement falls back to an estimate (logged).
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/font_rasteriser.h"
#include "engine/render/draw_list.h"

namespace tempest::engine {

class RenderBackend;

/// One label laid out: its lines and their widths, in font pixels.
struct TextLayout {
  struct Line {
    std::size_t begin = 0, end = 0;  // byte range of the text
    float width = 0.0f;
  };
  std::vector<Line> lines;
  float lineHeight = 0.0f;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // lines × line height
};

class TextCache {
 public:
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// Lays out `text` at `pixelSize` (bold or not), wrapping at `maxWidth` pixels when > 0.
  /// Works without a window or renderer: the fonts need neither.
  static void Layout(std::string_view text, int pixelSize, bool bold, float maxWidth,
                     float lineSpacing, TextLayout& out);
  /// True when DejaVu Sans could be opened (measurement is then exact, not estimated).
  static bool hasFont();
  /// Where the fonts are read from (the DejaVu folder unless set first).
  static void SetFontFolder(std::string folder);

  /// A rendered label: white pixels to tint, `size` in pixels; texture 0 when nothing shows.
  struct Rendered {
    TextureId texture = 0;
    glm::ivec2 size{0};
  };
  /// The texture of a label (keyed by its owner), re-rendered only when the key changed.
  /// With `backend` null or not drawing pixels, only the size is worked out.
  const Rendered& Get(ObjectId owner, std::string_view text, int pixelSize, bool bold,
                      float maxWidth, float lineSpacing, int alignment, RenderBackend* backend);
  /// Ends a drawn frame: labels not drawn for many frames give their textures back.
  void EndFrame(RenderBackend* backend);

  /// Renders done so far (a label drawn each frame without changes renders once).
  int renderCount() const { return renders_; }

 private:
  struct Entry;
  void Render(Entry& e, RenderBackend* backend);

  std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries_;
  int renders_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<std::uint8_t> pixels_;
  FontRasteriser::Coverage line_;  // the line being drawn
};

}  // namespace tempest::engine
