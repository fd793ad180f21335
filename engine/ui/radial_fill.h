#pragma once
// Fill geometry: the part of a rectangle an Image shows for a fill amount, as a polygon fanned
// from its first point. Kept apart from Image so its shape can be checked without drawing.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/rect.h"

namespace tempest::engine {

/// The radial fill of `r` (y up): the centre first, then the boundary points the sweep passes,
/// from `origin` (0 bottom, 1 right, 2 top, 3 left) through `amount` × 360°, clockwise or not.
/// Empty for amount ≤ 0; the whole rectangle (centre and its four corners round) for ≥ 1.
/// `out` is cleared and refilled (its storage kept).
void RadialFillPolygon(Rect r, float amount, std::int32_t origin, bool clockwise,
                       std::vector<glm::vec2>& out);
/// The visible part of `r` of a horizontal (origin 0 left, 1 right) or vertical (0 bottom,
/// 1 top) fill, and the same fraction of the unit square in `part` (y up).
Rect LinearFillRect(Rect r, float amount, bool vertical, std::int32_t origin, Rect* part = nullptr);
/// The area of a polygon fanned from its first point (for checks).
float FanArea(const std::vector<glm::vec2>& points);

}  // namespace tempest::engine
