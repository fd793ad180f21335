/*
 * Packs a set of images onto one sheet and encodes it as a PNG through stb. WriteContactSheet
 * works in two passes: the first places the cells and so finds the sheet's height, the second
 * draws each shrunken image and its label into a Sheet. The finished pixels are moved into an
 * Image for WritePng. Cells point into the caller's map, which therefore has to stay unchanged
 * during the call.
 */
#include "game/art/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace tempest::game::art {

using namespace engine::art;

namespace {

constexpr int kSheetWidth = 2400;
constexpr int kMaxCell = 220;   // images are shrunk to fit this box
constexpr int kLabel = 12;      // label strip under each cell
constexpr int kGap = 6;

// The group an image is shown with: "fighter/kai", "fx/kai", "stage/0", "ui".
std::string GroupOf(const std::string& name) {
  const auto first = name.find('/');
  if (first == std::string::npos) return name;
  if (name.compare(0, first, "ui") == 0) return "ui";
  const auto second = name.find('/', first + 1);
  // "fighter/kai/run" is cut at its second slash to "fighter/kai"; a name with one slash, such as
  // "fx/spark", is grouped as "fx".
  return second == std::string::npos ? name.substr(0, first) : name.substr(0, second);
}

struct Sheet {
  int width, height;
  std::vector<std::uint32_t> px;
  void Over(int x, int y, glm::vec4 c) {
    // Clipping here lets labels run past the sheet's edge without writing outside px.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint32_t& d = px[static_cast<std::size_t>(y) * width + x];
    const glm::vec4 under = UnpackRgba(d);
    // The colour carries straight alpha and the result is forced opaque: at c.a = 0.25 three
    // quarters of the pixel below remain.
    d = PackRgba(glm::vec4(glm::mix(glm::vec3(under), glm::vec3(c), c.a), 1.0f));
  }
  void Text(int x, int y, const std::string& text) {
    // stb_easy_font takes a writable, zero-terminated char array, hence the copy.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    // One buffer serves every call. A quad takes 64 bytes, so 1024 quads fit and the rest of a
    // longer text is not drawn.
    static std::vector<char> verts(64 * 1024);
    const int quads = stb_easy_font_print(static_cast<float>(x), static_cast<float>(y), buf.data(), nullptr,
                                          verts.data(), static_cast<int>(verts.size()));
    const float* v = reinterpret_cast<const float*>(verts.data());
    for (int q = 0; q < quads; ++q) {
      // Each vertex fills four floats, so quad[0] starts the first corner and quad[8] the third,
      // which lies diagonally opposite.
      const float* quad = v + q * 16;  // four vertices of x, y, z, colour
      const int x0 = static_cast<int>(quad[0]), y0 = static_cast<int>(quad[1]);
      const int x1 = static_cast<int>(quad[8]), y1 = static_cast<int>(quad[9]);
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) Over(xx, yy, {0.92f, 0.92f, 0.95f, 1.0f});
    }
  }
};

}  // namespace

bool WritePng(const Image& image, const std::string& pngPath) {
  // The empty test comes first so that stb is not called without pixels. Rows are packed tightly,
  // four bytes a pixel.
  if (image.empty() ||
      !stbi_write_png(pngPath.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    engine::Log("Art: could not write PNG " + pngPath);
    return false;
  }
  return true;
}

bool WriteContactSheet(const engine::art::ArtLibrary::ImageMap& images, const std::string& pngPath) {
  struct Cell {
    const std::string* name;
    const Image* image;
    int x, y, w, h;
    float scale;
  };
  std::vector<Cell> cells;
  int x = kGap, y = kGap, rowH = 0;
  std::string group;
  for (const auto& [name, img] : images) {
    if (img.empty()) continue;
    // The longer side decides: 440x110 gives 0.5 and a 220x55 cell. The cap at 1 keeps small
    // images from being enlarged.
    const float scale = std::min(1.0f, static_cast<float>(kMaxCell) / static_cast<float>(std::max(img.width, img.height)));
    // A 1000x2 strip scales by 0.22 to a height of 0.44, which rounds to 0; the floor of 1 keeps
    // it visible.
    const int w = std::max(1, static_cast<int>(std::lround(img.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(img.height * scale)));
    std::vector<char> label(name.begin(), name.end());
    label.push_back('\0');
    const int cellW = std::max(w, stb_easy_font_width(label.data()));
    const std::string g = GroupOf(name);
    // A row ends when the group changes or the cell would cross the right margin. The
    // cells.empty() test stops the first image, whose group differs from the empty start value,
    // from leaving a blank row on top.
    if ((g != group && !cells.empty()) || x + cellW > kSheetWidth - kGap) {
      x = kGap;
      y += rowH + kLabel + kGap;
      rowH = 0;
    }
    group = g;
    cells.push_back({&name, &img, x, y, w, h, scale});
    x += cellW + kGap;
    rowH = std::max(rowH, h);
  }
  // The last row has not been added to y yet, so its height, label and gap are added here. With no
  // images the sheet is still 24 pixels high.
  Sheet sheet{kSheetWidth, y + rowH + kLabel + kGap, {}};
  sheet.px.resize(static_cast<std::size_t>(sheet.width) * sheet.height);
  for (int yy = 0; yy < sheet.height; ++yy)
    for (int xx = 0; xx < sheet.width; ++xx) {
      const bool light = ((xx / 8) + (yy / 8)) % 2 == 0;
      sheet.px[static_cast<std::size_t>(yy) * sheet.width + xx] =
          PackRgba(light ? glm::vec4(0.30f, 0.31f, 0.34f, 1) : glm::vec4(0.24f, 0.25f, 0.28f, 1));
    }
  for (const Cell& c : cells) {
    // Box-filtered shrink: each sheet pixel averages the source pixels it covers.
    for (int yy = 0; yy < c.h; ++yy)
      for (int xx = 0; xx < c.w; ++xx) {
        // At scale 0.5, xx = 3 covers source columns 6 and 7. The max with sx0 + 1 below
        // guarantees at least one source pixel, so the division by the count cannot be by zero.
        const int sx0 = static_cast<int>(xx / c.scale), sy0 = static_cast<int>(yy / c.scale);
        const int sx1 = std::max(sx0 + 1, std::min(c.image->width, static_cast<int>((xx + 1) / c.scale)));
        const int sy1 = std::max(sy0 + 1, std::min(c.image->height, static_cast<int>((yy + 1) / c.scale)));
        glm::vec4 sum(0.0f);
        for (int sy = sy0; sy < sy1; ++sy)
          for (int sx = sx0; sx < sx1; ++sx) {
            const glm::vec4 p = UnpackRgba(c.image->At(std::min(sx, c.image->width - 1), std::min(sy, c.image->height - 1)));
            // Colours are weighted by alpha so that clear pixels don't tint the edges. Opaque red
            // beside clear green averages to (0.5, 0, 0, 0.5), and dividing by alpha below
            // restores full red at half alpha.
            sum += glm::vec4(glm::vec3(p) * p.a, p.a);
          }
        sum /= static_cast<float>((sx1 - sx0) * (sy1 - sy0));
        if (sum.a > 0.0f) sheet.Over(c.x + xx, c.y + yy, glm::vec4(glm::vec3(sum) / sum.a, sum.a));
      }
    sheet.Text(c.x, c.y + c.h + 2, *c.name);
  }
  Image out;
  out.width = sheet.width;
  out.height = sheet.height;
  out.pixels = std::move(sheet.px);
  return WritePng(out, pngPath);
}

}  // namespace tempest::game::art
