#include "engine/render/art/art_color.h"

namespace tempest::engine::art {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  float v[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    v[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

Color Hex(std::string_view text) {
  Color c;
  return ParseHexColor(text, c) ? c : Color(1, 0, 1, 1);
}

Color ShadowOf(const Color& c, float depth) {
  const glm::vec3 cool(0.36f, 0.30f, 0.55f);
  const glm::vec3 rgb = glm::vec3(c) * glm::mix(glm::vec3(1.0f), cool * 1.25f, 0.55f * depth);
  return {glm::mix(glm::vec3(c), rgb * (1.0f - 0.12f * depth), 1.0f), c.a};
}

Color HighlightOf(const Color& c) {
  return {glm::min(glm::mix(glm::vec3(c), glm::vec3(1.0f, 0.97f, 0.88f), 0.45f) * 1.05f, 1.0f), c.a};
}

}  // namespace tempest::engine::art
