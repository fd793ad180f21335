#pragma once
// PhysicsWorld: the frame system that owns the Box2D world. Each fixed step it moves bodies to
// where code put their transforms, steps Box2D, writes bodies back to their transforms and
// delivers contact callbacks in a fixed order.
//
// Rules game code can rely on:
// - Solid shapes collide through Box2D (at least one dynamic body); triggers meet any collider
//   whose layer the matrix allows, whatever the bodies (none, static, kinematic, dynamic).
// - Callbacks go to every component of the collider's object, then of its Rigidbody2D's object
//   when that is an ancestor, after the step: solid events, then trigger events, each ordered
//   by pair (older collider first, which is told first). A receiver deactivated or destroyed
//   meanwhile, or a collider that left, gets nothing more.
// - A collider that leaves (object deactivated or destroyed, component or body disabled) ends
//   its contacts without exit callbacks on either side; back while still overlapping, it
//   enters again.
// - Layer, size, offset, trigger and body settings changed by code take effect at the next
//   step or query; a static-and-back body switch within one frame only zeroes the velocity.
// - Queries see transforms as they stand (each query syncs first) and include triggers.
// - Same inputs, same results: every list is walked in registration order.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_system.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/shape_desc.h"

class b2World;

namespace tempest::engine {

class Collider2D;
class ContactTracker;
class Rigidbody2D;
class World;

class PhysicsWorld final : public FrameSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(PhysicsSettings settings = PhysicsSettings::Project());
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The physics of `world`, or null when it has none (logged once per run, never a crash).
  static PhysicsWorld* Find(World* world);

  /// One fixed step: sync transforms to bodies, step Box2D, write back, deliver contacts.
  void PhysicsStep(float fixedDeltaTime) override;
  /// Moves bodies and shapes to where code put their transforms, applies layer, type and
  /// shape changes. Runs before every step and every query.
  void SyncTransforms();

  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 gravity);
  /// The layer table this world filters with.
  const PhysicsSettings& settings() const { return settings_; }
  /// Replaces the layer table; contacts are re-filtered on the next step.
  void SetSettings(PhysicsSettings settings);

  /// Query forms of Physics2D (see there) for code that holds this world.
  void RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask,
                  std::vector<RaycastHit2D>& results);
  void OverlapBoxAll(glm::vec2 point, glm::vec2 size, float angle, int layerMask,
                     std::vector<Collider2D*>& results);
  void OverlapCircleAll(glm::vec2 point, float radius, int layerMask,
                        std::vector<Collider2D*>& results);

  /// Colliders and bodies taking part now (diagnostics, tests).
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class ContactTracker;
  class Filter;

  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);

  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void Attach(Collider2D& c);
  void Detach(Collider2D& c);
  void BuildFixture(Collider2D& c);
  void UpdateWorldShape(Collider2D& c);
  void Overlap(const ShapeDesc& shape, int layerMask, std::vector<Collider2D*>& results);
  void ApplyMass(Rigidbody2D& rb);
  void WriteBack(Rigidbody2D& rb);
  int LayerOf(Collider2D& c);

  PhysicsSettings settings_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Rigidbody2D*> bodies_;     // registration order
  std::vector<Collider2D*> colliders_;   // registration order
  std::uint32_t nextSerial_ = 1;
  std::uint32_t membership_ = 0;         // bumped when colliders come or go
  bool attachAll_ = false;               // a body came or went: every collider re-attaches
  bool refilterAll_ = false;             // the layer table changed
};

}  // namespace tempest::engine
