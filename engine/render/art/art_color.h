#pragma once
// Colour helpers shared by the art generators: straight-alpha RGBA in 0..1 as glm::vec4.
#include <string_view>

#include <glm/glm.hpp>

namespace tempest::engine::art {

using Color = glm::vec4;

/// Parses "#rrggbb" or "#rrggbbaa" (the '#' is optional); false when the text is not one.
bool ParseHexColor(std::string_view text, Color& out);
/// A colour from a hex literal known to be good (built-in palettes); magenta if it is not.
Color Hex(std::string_view text);

/// The colour with its alpha replaced.
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
/// Linear mix of two colours (alpha included).
inline Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
/// Darker (k < 1) or brighter (k > 1) rgb, alpha kept.
inline Color Scale(const Color& c, float k) {
  return {glm::min(c.r * k, 1.0f), glm::min(c.g * k, 1.0f), glm::min(c.b * k, 1.0f), c.a};
}
/// Toward white by t (0..1), alpha kept.
inline Color Lighten(const Color& c, float t) { return {glm::mix(glm::vec3(c), glm::vec3(1.0f), t), c.a}; }

/// The cel-shadow tone of a colour: darker and shifted toward a cool violet, as anime shading
/// does, so shadows stay rich instead of muddy grey.
Color ShadowOf(const Color& c, float depth = 1.0f);
/// A warm, lighter tone for highlights and rim light.
Color HighlightOf(const Color& c);
}  // namespace tempest::engine::art
