#pragma once
// Vector2Extension: the small 2D vector helpers the fighters' rays need.
#include <glm/glm.hpp>

namespace tempest::game {

class Vector2Extension {
 public:
  /// Turns `v` about the screen's normal by `degrees`: clockwise means +degrees (x toward y),
  /// counter-clockwise means -degrees. Tilts a facing ray down on either side.
  static glm::vec2 Rotate(glm::vec2 v, float degrees, bool clockWise);
};

}  // namespace tempest::game
