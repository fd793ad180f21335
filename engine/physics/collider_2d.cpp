/*
 * Holds the settings shared by all collider shapes and ties a collider's enabled state to its
 * registration with the physics world. While registered, point queries read the shape cached in
 * link_; bounds() instead describes the shape afresh from the transform.
 */
#include "engine/physics/collider_2d.h"

#include "engine/content/field_visitor.h"
#include "engine/physics/physics_world.h"

namespace tempest::engine {

Collider2D::~Collider2D() {
  // Objects leave through OnDisable; this only guards a collider freed while still linked.
  if (link_.physics) link_.physics->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
void Collider2D::SetOffset(glm::vec2 offset) { offset_ = offset; }
void Collider2D::SetFriction(float friction) { friction_ = friction; }
void Collider2D::SetBounciness(float bounciness) { bounciness_ = bounciness; }

Affine2D Collider2D::WorldPose() const {
  Affine2D pose;
  if (!Affine2D::FromTransform(transform(), pose)) return Affine2D{};
  return pose;
}

// A body at the origin with no rotation makes the body frame equal to the world frame.
Bounds2D Collider2D::bounds() const { return DescribeShape(WorldPose(), glm::vec2(0.0f), 0.0f).bounds(); }

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  if (!link_.physics) return false;
  // Syncing first lets the cached world shape reflect transforms moved since the last step.
  link_.physics->SyncTransforms();
  return link_.world.Contains(point);
}

void Collider2D::VisitFields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("offset", offset_);
  v.Field("friction", friction_);
  v.Field("bounciness", bounciness_);
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (link_.physics) link_.physics->RemoveCollider(*this);
}

}  // namespace tempest::engine
