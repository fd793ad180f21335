#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace tempest::engine {
namespace {

// Rays asked for "forever" stop here.
constexpr float kLongestRay = 10000.0f;
constexpr float kMinQuerySize = 1e-4f;

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

constexpr std::size_t kHitsReserved = 16;

// Queries walk our own collider list (world shapes, registration order) rather than Box2D's
// tree: a fight holds a few hundred shapes at most, triggers are not in Box2D at all, and
// walking in creation order gives the tie order for free.

void PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask,
                              std::vector<RaycastHit2D>& results) {
  results.clear();
  // A kept result list starts with room for a crowded ray, so it does not grow mid-fight the
  // first time a ray meets one more collider than ever before.
  if (results.capacity() < kHitsReserved) results.reserve(kHitsReserved);
  const float len = glm::length(direction);
  if (!(len > 0.0f) || !Finite(origin) || !Finite(direction)) return;
  const glm::vec2 dir = direction / len;
  distance = std::min(distance > 0.0f ? distance : 0.0f, kLongestRay);  // NaN reads as 0
  SyncTransforms();
  const glm::vec2 end = origin + dir * distance;
  const Bounds2D reach{(origin + end) * 0.5f, glm::abs(end - origin)};
  const auto mask = static_cast<std::uint32_t>(layerMask);
  for (Collider2D* c : colliders_) {
    const auto& link = c->link_;
    if (!c->simulated() || !((mask >> link.layer) & 1u) || !link.bounds.Intersects(reach)) continue;
    // A shape holding the origin is met at once, at distance 0 (the caster's own box too).
    if (link.world.Contains(origin)) {
      results.push_back({c, &c->gameObject(), origin, -dir, 0.0f, 0.0f});
      continue;
    }
    float d = 0.0f;
    glm::vec2 normal{0.0f};
    if (link.world.RayCast(origin, dir, distance, d, normal))
      results.push_back({c, &c->gameObject(), origin + dir * d, normal, d, d / distance});
  }
  // Insertion sort: stable (equal distances stay in creation order) and, unlike stable_sort,
  // it takes no buffer from the heap; a ray meets a handful of shapes.
  for (std::size_t i = 1; i < results.size(); ++i)
    for (std::size_t j = i; j > 0 && results[j].distance < results[j - 1].distance; --j)
      std::swap(results[j], results[j - 1]);
}

void PhysicsWorld::OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle, int layerMask,
                                 std::vector<Collider2D*>& results) {
  results.clear();
  if (!Finite(point) || !Finite(size) || !std::isfinite(angle)) return;
  ShapeDesc box;
  box.kind = ShapeDesc::Kind::Box;
  box.center = point;
  box.halfExtents = glm::max(0.5f * glm::abs(size), glm::vec2(kMinQuerySize));
  box.angle = glm::radians(angle);
  Overlap(box, layerMask, results);
}

void PhysicsWorld::OverlapCircleAll(glm::vec2 point, float radius, int layerMask,
                                    std::vector<Collider2D*>& results) {
  results.clear();
  if (!Finite(point) || !std::isfinite(radius)) return;
  ShapeDesc circle;
  circle.kind = ShapeDesc::Kind::Circle;
  circle.center = point;
  circle.radius = std::max(std::abs(radius), kMinQuerySize);
  Overlap(circle, layerMask, results);
}

void PhysicsWorld::Overlap(const ShapeDesc& shape, int layerMask, std::vector<Collider2D*>& results) {
  SyncTransforms();
  const auto mask = static_cast<std::uint32_t>(layerMask);
  for (Collider2D* c : colliders_)
    if (c->simulated() && ((mask >> c->link_.layer) & 1u) && c->link_.world.Overlaps(shape)) results.push_back(c);
}

// ---- Physics2D: the same queries on the current world ------------------------------------

PhysicsWorld* Physics2D::Current() { return PhysicsWorld::Find(World::Current()); }

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                int layerMask) {
  std::vector<RaycastHit2D> hits;
  RaycastAll(origin, direction, distance, layerMask, hits);
  return hits;
}

void Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask,
                           std::vector<RaycastHit2D>& results) {
  results.clear();
  if (PhysicsWorld* p = Current()) p->RaycastAll(origin, direction, distance, layerMask, results);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  thread_local std::vector<RaycastHit2D> scratch;  // keeps single rays free of allocation
  RaycastAll(origin, direction, distance, layerMask, scratch);
  return scratch.empty() ? RaycastHit2D{} : scratch.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle, int layerMask) {
  std::vector<Collider2D*> found;
  OverlapBoxAll(point, size, angle, layerMask, found);
  return found;
}

void Physics2D::OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle, int layerMask,
                              std::vector<Collider2D*>& results) {
  results.clear();
  if (PhysicsWorld* p = Current()) p->OverlapBoxAll(point, size, angle, layerMask, results);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 point, float radius, int layerMask) {
  std::vector<Collider2D*> found;
  OverlapCircleAll(point, radius, layerMask, found);
  return found;
}

void Physics2D::OverlapCircleAll(glm::vec2 point, float radius, int layerMask,
                                 std::vector<Collider2D*>& results) {
  results.clear();
  if (PhysicsWorld* p = Current()) p->OverlapCircleAll(point, radius, layerMask, results);
}

}  // namespace tempest::engine
