/*
 * Reads colours from hex text and derives shadow and highlight tones from a base colour.
 */
#include "engine/render/art/art_color.h"

#include "engine/content/hex_color.h"

namespace tempest::engine::art {

// On failure `out` is left as it was.
bool ParseHexColor(std::string_view text, Color& out) {
  if (text.starts_with('#')) text.remove_prefix(1);
  float v[4];
  if (!ParseHexDigits(text, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

Color Hex(std::string_view text) {
  Color c;
  return ParseHexColor(text, c) ? c : Color(1, 0, 1, 1);
}

// A depth of 0 returns the colour itself; white at depth 1 becomes about (0.61, 0.58, 0.73),
// losing least in blue.
Color ShadowOf(const Color& c, float depth) {
  const glm::vec3 cool(0.36f, 0.30f, 0.55f);
  const glm::vec3 rgb = glm::vec3(c) * glm::mix(glm::vec3(1.0f), cool * 1.25f, 0.55f * depth);
  return {glm::mix(glm::vec3(c), rgb * (1.0f - 0.12f * depth), 1.0f), c.a};
}

Color HighlightOf(const Color& c) {
  return {glm::min(glm::mix(glm::vec3(c), glm::vec3(1.0f, 0.97f, 0.88f), 0.45f) * 1.05f, 1.0f), c.a};
}

}  // namespace tempest::engine::art
