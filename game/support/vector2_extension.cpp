#include "game/support/vector2_extension.h"

#include <cmath>

namespace tempest::game {

glm::vec2 Vector2Extension::Rotate(glm::vec2 v, float degrees, bool clockWise) {
  // The sign convention is the melee ray's: a positive angle tilts a right-facing ray down
  // when counter-clockwise and a left-facing ray down when clockwise.
  const float a = glm::radians(clockWise ? degrees : -degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace tempest::game
