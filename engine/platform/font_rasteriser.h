#pragma once
// FontRasteriser: the UI's fonts (DejaVu Sans, regular and bold) opened with SDL_ttf once per
// pixel size, measuring lines of UTF-8 text and drawing them as coverage masks. SDL_ttf needs no
// window, so headless runs measure exactly what a window would draw.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tempest::engine {

class FontRasteriser {
 public:
  /// One font at one pixel size and style, owned by the rasteriser.
  struct Face;

  /// One line drawn: `width` × `height` coverage bytes, row by row (0 clear, 255 covered).
  struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
  };

  /// The fonts of the run, shared by every label.
  static FontRasteriser& Shared();

  /// The face at `pixelSize`, bold or not; null without SDL_ttf or the font file (logged once).
  Face* Open(int pixelSize, bool bold);
  /// Width in pixels of one line of text.
  float Width(Face& face, std::string_view text);
  /// The distance from one line to the next, in pixels.
  float LineSkip(const Face& face) const;
  /// Draws one line of text into `out`; false when nothing could be drawn.
  bool Draw(Face& face, std::string_view text, Coverage& out);
  /// Where the fonts are read from (the DejaVu folder unless set first); closes the open faces.
  void SetFolder(std::string folder);

 private:
  FontRasteriser();
  ~FontRasteriser();
  void CloseFaces();

  std::string folder_ = "/usr/share/fonts/truetype/dejavu/";
  bool tried_ = false, ready_ = false, warned_ = false;
  std::unordered_map<int, std::unique_ptr<Face>> faces_;  // null: the font could not be opened
  std::string scratch_;                                    // the line, NUL-terminated for SDL_ttf
};

}  // namespace tempest::engine
