/*
 * Decodes a PNG with stb_image into packed RGBA rows, which At reads one pixel at a time and
 * CountNear scans through At.
 */
#include "tests/e2e/png_image.h"

#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace tempest::e2e {

// The caller keeps x and y inside the image. At width 1280, pixel (2, 1) starts at byte (1280 + 2)
// * 4 = 5128.
std::uint32_t PngImage::At(int x, int y) const {
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

int PngImage::CountNear(int x0, int y0, int x1, int y1, std::uint32_t rgb, int tolerance) const {
  int n = 0;
  // The box is clipped at the right and bottom only, so x0 and y0 must not be negative.
  for (int y = y0; y < y1 && y < height; ++y)
    for (int x = x0; x < x1 && x < width; ++x) {
      const std::uint32_t c = At(x, y);
      bool near = true;
      for (int shift : {16, 8, 0})
        near = near && std::abs(static_cast<int>((c >> shift) & 0xff) - static_cast<int>((rgb >> shift) & 0xff)) <= tolerance;
      n += near;
    }
  return n;
}

PngImage ReadPng(const std::string& path) {
  PngImage image;
  int channels = 0;
  // The final 4 makes stb deliver RGBA whatever channels the file holds.
  stbi_uc* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) return {};
  image.rgba.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace tempest::e2e
