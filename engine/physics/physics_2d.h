#pragma once
// Physics2D: ray casts and overlap queries against the current world's physics, as game code
// calls them. Queries see the transforms as they stand (moved transforms are synced first) and
// include trigger colliders.
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/physics_settings.h"

namespace tempest::engine {

class Collider2D;
class GameObject;
class PhysicsWorld;

/// One collider a ray met.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  /// Where the ray met the shape (the origin for a shape that contains it).
  glm::vec2 point{0.0f};
  /// The surface normal there (against the ray for a shape that contains the origin).
  glm::vec2 normal{0.0f};
  /// From the origin, in metres; 0 for a shape that contains the origin.
  float distance = 0.0f;
  /// distance / the ray's length.
  float fraction = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int AllLayers = ~0;
  /// Every layer but "IgnoreRaycast".
  static constexpr int DefaultRaycastLayers = ~(1 << PhysicsSettings::kIgnoreRaycastLayer);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// Every collider on the ray, nearest first (ties in collider creation order); a collider
  /// that contains the origin is reported at distance 0.
  static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                              float distance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
  /// The same into a caller's list (cleared first), without allocating once it has room.
  static void RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask,
                         std::vector<RaycastHit2D>& results);
  /// The nearest hit; an empty hit (false) when the ray meets nothing.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                              int layerMask = DefaultRaycastLayers);

  /// Every collider overlapping the box (centre, full size, angle in degrees), in creation order.
  static std::vector<Collider2D*> OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle,
                                                int layerMask = DefaultRaycastLayers);
  static void OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle, int layerMask,
                            std::vector<Collider2D*>& results);
  /// Every collider overlapping the circle, in creation order.
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 point, float radius,
                                                   int layerMask = DefaultRaycastLayers);
  static void OverlapCircleAll(glm::vec2 point, float radius, int layerMask,
                               std::vector<Collider2D*>& results);

  /// The current world's physics, or null (logged once) when it has none.
  static PhysicsWorld* Current();
};

}  // namespace tempest::engine
