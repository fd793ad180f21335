#pragma once
// DebugDraw: world-space lines the game's debug tools ask for each frame, each under a named
// layer (an attack ray); the developer overlay lists the layers among its world layers and
// draws the ones a developer ticks. Nothing else draws them, so they are never part of the
// game's own picture. Headless, the frame's lines are kept for tests.
//
//   DebugDraw::Ray("Attack ray", origin, direction * rayLength, Color::red());
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace tempest::engine {

class DebugDraw {
 public:
  struct Segment {
    int layer;  // index into layers()
    glm::vec2 from, to;
    Color color;
  };

  /// A line from `from` to `to` (metres) on `layer` for this frame.
  static void Line(std::string_view layer, glm::vec2 from, glm::vec2 to, Color color);
  /// A line from `from` along `direction` (its length is the ray's).
  static void Ray(std::string_view layer, glm::vec2 from, glm::vec2 direction, Color color);

  /// The segments asked for this frame, in order.
  static const std::vector<DebugDraw::Segment>& segmentsThisFrame();
  /// Every layer named so far, in the order first named (a Segment's `layer` indexes it).
  static const std::vector<std::string>& layers();
};

}  // namespace tempest::engine
