#pragma once
// RayTargets: the fighters of the other side that a ray crosses, in hit order, each once however
// many of its colliders the ray meets, so one cast is one blow to a fighter. It keeps its
// scratch, so a cast allocates nothing once it has room.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/physics_2d.h"

namespace tempest::game {

class PlayerController;

class RayTargets {
 public:
  RayTargets();
  /// The opponents of `caster` among `hits`.
  const std::vector<PlayerController*>& Among(const PlayerController& caster,
                                              const std::vector<engine::RaycastHit2D>& hits);
  /// The opponents of `caster` on a ray of `length` from `origin` along `direction`, all layers.
  const std::vector<PlayerController*>& Along(const PlayerController& caster, glm::vec2 origin, glm::vec2 direction,
                                              float length);

 private:
  std::vector<engine::RaycastHit2D> hits_;
  std::vector<PlayerController*> found_;
};

}  // namespace tempest::game
