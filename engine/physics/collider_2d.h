#pragma once
// Collider2D: a shape on an object that touches other shapes (solid or trigger) and answers
// queries. It rides on the nearest enabled Rigidbody2D of its object or an ancestor; without
// one it is a static shape that follows its transform. Solid shapes live in Box2D; triggers
// only in our own overlap pass, which meets them whatever their bodies are.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/bounds_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/pose_2d.h"
#include "engine/physics/shape_desc.h"

class b2Body;
class b2Fixture;

namespace tempest::engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;  // settings; the copy starts unlinked
  ~Collider2D() override;

  /// A trigger reports contacts (OnTriggerEnter2D/Exit2D) but never pushes.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Centre of the shape in the object's own space (scaled and mirrored with the object).
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  /// Surface friction and bounciness for solid contacts.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The world rectangle around the shape, from the transform as it stands now.
  Bounds2D bounds() const;
  /// The body this collider rides on, or null when it is static on its own.
  Rigidbody2D* attachedRigidbody() const { return link_.rigidbody; }
  /// True when the world point lies inside the shape (as the physics world last placed it).
  bool OverlapPoint(glm::vec2 point) const;
  /// The shape in the world as the physics world last placed it.
  const ShapeDesc& worldShape() const { return link_.world; }
  /// The shape in the frame of a body whose pose is `body`, given the collider's world pose.
  virtual ShapeDesc DescribeShape(const Affine2D& pose, glm::vec2 bodyOrigin, float bodyAngle) const = 0;

  /// isTrigger, offset, friction, bounciness (subclasses add their shape).
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The collider's world pose in the plane (identity when the transform is unusable).
  Affine2D WorldPose() const;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  /// Placed in the simulation: a solid with its Box2D shape, or an attached trigger.
  bool simulated() const { return link_.builtAsTrigger || link_.fixture != nullptr; }

  // Run-time link to the physics world; a template's copy starts unlinked.
  struct Link {
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) = delete;
    PhysicsWorld* physics = nullptr;
    b2Fixture* fixture = nullptr;        // solid colliders only
    b2Body* ownBody = nullptr;           // the static body of a solid without a Rigidbody2D
    Rigidbody2D* rigidbody = nullptr;    // the body it rides on, if any
    Transform* attachParent = nullptr;   // parent when attached; a change means re-attach
    Affine2D pose;                       // world pose at the last sync
    ShapeDesc shape;                     // solid: the shape as built, in its body's frame
    ShapeDesc world;                     // the shape in the world at the last sync
    Bounds2D bounds;                     // around `world`
    int layer = 0;                       // layer the fixture was filtered with
    std::uint32_t serial = 0;            // registration order: ties and event order
    bool needsAttach = false;
    bool builtAsTrigger = false;         // what the collider was when last attached
    bool badLayerLogged = false;
    bool badPoseLogged = false;
  };

  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  Link link_;
};

}  // namespace tempest::engine
