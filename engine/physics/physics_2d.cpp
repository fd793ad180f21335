#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/world.h"
#include "engine/physics/box2d_link.h"
#include "engine/physics/physics_world.h"

namespace tempest::engine {
namespace {

// Rays asked for "forever" stop here: Box2D needs an end point.
constexpr float kLongestRay = 10000.0f;
constexpr float kMinQuerySize = 1e-4f;

bool LayerIn(int mask, const Collider2D& c) {
  int layer = c.gameObject().layer();
  if (layer < 0 || layer >= PhysicsSettings::kLayerCount) layer = 0;  // as the world files it
  return (static_cast<std::uint32_t>(mask) >> layer) & 1u;
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Shapes that contain a point (a ray's origin).
class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 p, int mask, std::vector<RaycastHit2D>& out) : p_(p), mask_(mask), out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = ColliderOf(f);
    if (LayerIn(mask_, *c) && f->TestPoint(p_)) out_.push_back({c, &c->gameObject(), ToGlm(p_), {}, 0.0f, 0.0f});
    return true;
  }

 private:
  b2Vec2 p_;
  int mask_;
  std::vector<RaycastHit2D>& out_;
};

// Every shape a ray crosses, however far (returning 1 keeps the full length).
class RayQuery final : public b2RayCastCallback {
 public:
  RayQuery(float length, int mask, std::vector<RaycastHit2D>& out) : length_(length), mask_(mask), out_(out) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!LayerIn(mask_, *c)) return -1.0f;
    out_.push_back({c, &c->gameObject(), ToGlm(point), ToGlm(normal), fraction * length_, fraction});
    return 1.0f;
  }

 private:
  float length_;
  int mask_;
  std::vector<RaycastHit2D>& out_;
};

// Every shape overlapping a query shape.
class ShapeQuery final : public b2QueryCallback {
 public:
  ShapeQuery(const b2Shape& shape, int mask, std::vector<Collider2D*>& out) : shape_(shape), mask_(mask), out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = ColliderOf(f);
    if (LayerIn(mask_, *c) && b2TestOverlap(&shape_, 0, f->GetShape(), 0, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)),
                                            f->GetBody()->GetTransform()))
      out_.push_back(c);
    return true;
  }

 private:
  const b2Shape& shape_;
  int mask_;
  std::vector<Collider2D*>& out_;
};

}  // namespace

void PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask,
                              std::vector<RaycastHit2D>& results) {
  results.clear();
  const float len = glm::length(direction);
  if (!(len > 0.0f) || !Finite(origin) || !Finite(direction)) return;
  const glm::vec2 dir = direction / len;
  distance = std::min(distance > 0.0f ? distance : 0.0f, kLongestRay);  // NaN reads as 0
  SyncTransforms();

  // A shape holding the origin is met at once: Box2D's ray test skips it, the game wants it.
  PointQuery inside(ToB2(origin), layerMask, results);
  b2AABB around;
  around.lowerBound = ToB2(origin - glm::vec2(kMinQuerySize));
  around.upperBound = ToB2(origin + glm::vec2(kMinQuerySize));
  world_->QueryAABB(&inside, around);
  for (RaycastHit2D& h : results) h.normal = -dir;
  const std::size_t insideCount = results.size();

  if (distance > 0.0f) {
    RayQuery ray(distance, layerMask, results);
    world_->RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
  }
  // A shape can be both (the origin on its edge): keep its first report, at distance 0.
  for (std::size_t i = insideCount; i < results.size();) {
    const bool seen = std::any_of(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(insideCount),
                                  [&](const RaycastHit2D& h) { return h.collider == results[i].collider; });
    if (seen)
      results.erase(results.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  std::sort(results.begin(), results.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->link_.serial < b.collider->link_.serial;
  });
}

void PhysicsWorld::OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle, int layerMask,
                                 std::vector<Collider2D*>& results) {
  results.clear();
  if (!Finite(point) || !Finite(size) || !std::isfinite(angle)) return;
  SyncTransforms();
  b2PolygonShape box;
  box.SetAsBox(std::max(0.5f * std::abs(size.x), kMinQuerySize), std::max(0.5f * std::abs(size.y), kMinQuerySize),
               ToB2(point), glm::radians(angle));
  box.m_radius = 0.0f;
  b2AABB aabb;
  box.ComputeAABB(&aabb, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
  ShapeQuery query(box, layerMask, results);
  world_->QueryAABB(&query, aabb);
  std::sort(results.begin(), results.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->link_.serial < b->link_.serial; });
}

void PhysicsWorld::OverlapCircleAll(glm::vec2 point, float radius, int layerMask,
                                    std::vector<Collider2D*>& results) {
  results.clear();
  if (!Finite(point) || !std::isfinite(radius)) return;
  SyncTransforms();
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  circle.m_radius = std::max(std::abs(radius), kMinQuerySize);
  b2AABB aabb;
  circle.ComputeAABB(&aabb, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
  ShapeQuery query(circle, layerMask, results);
  world_->QueryAABB(&query, aabb);
  std::sort(results.begin(), results.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->link_.serial < b->link_.serial; });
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
