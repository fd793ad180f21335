#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/content/field_visitor.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace tempest::engine {

Rigidbody2D::~Rigidbody2D() {
  // Objects leave through OnDisable; this only guards a body freed while still linked.
  if (link_.physics) link_.physics->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  glm::vec2 v = velocity();
  float w = glm::radians(angularVelocity());
  bodyType_ = type;
  if (type == RigidbodyType2D::Static) {  // a static body stops, and forgets pushes
    v = glm::vec2(0.0f);
    w = 0.0f;
    link_.pendingForce = glm::vec2(0.0f);
  }
  if (linked() && appliedMatches()) {
    // Box2D already has this type (a switch and back within one frame): keep its contacts,
    // just carry the velocity the switch left.
    link_.body->SetLinearVelocity(b2Vec2(v.x, v.y));
    link_.body->SetAngularVelocity(w);
  }
  link_.pendingVelocity = v;
  link_.pendingAngular = w;
}

glm::vec2 Rigidbody2D::velocity() const {
  if (bodyType_ == RigidbodyType2D::Static) return glm::vec2(0.0f);
  if (linked() && appliedMatches()) {
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return link_.pendingVelocity;
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
    Log("Rigidbody2D on '" + gameObject().name() + "': velocity is not a number; ignored");
    return;
  }
  if (linked() && appliedMatches()) link_.body->SetLinearVelocity(b2Vec2(v.x, v.y));
  link_.pendingVelocity = v;
}

float Rigidbody2D::angularVelocity() const {
  if (bodyType_ == RigidbodyType2D::Static) return 0.0f;
  if (linked() && appliedMatches()) return glm::degrees(link_.body->GetAngularVelocity());
  return glm::degrees(link_.pendingAngular);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (bodyType_ == RigidbodyType2D::Static || !std::isfinite(degreesPerSecond)) return;
  // Box2D would spin a fixed-rotation body at a set speed forever; frozen means frozen.
  const float w = freezeRotation() ? 0.0f : glm::radians(degreesPerSecond);
  if (linked() && appliedMatches()) link_.body->SetAngularVelocity(w);
  link_.pendingAngular = w;
}

// The settings below only change fields: the physics world applies them before each step, so
// content and tools that write the fields directly get the same effect.
void Rigidbody2D::SetGravityScale(float scale) { gravityScale_ = scale; }
void Rigidbody2D::SetDrag(float drag) { drag_ = drag; }
void Rigidbody2D::SetAngularDrag(float drag) { angularDrag_ = drag; }
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) { constraints_ = constraints; }

void Rigidbody2D::SetMass(float mass) {
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log("Rigidbody2D on '" + gameObject().name() + "': mass must be above 0; keeping " +
        std::to_string(mass_));
    return;
  }
  mass_ = mass;
  if (linked()) link_.physics->ApplyMass(*this);  // an impulse this frame must see it
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  const auto bits = static_cast<std::uint8_t>(constraints_);
  const auto rot = static_cast<std::uint8_t>(RigidbodyConstraints2D::FreezeRotation);
  constraints_ = static_cast<RigidbodyConstraints2D>(freeze ? (bits | rot) : (bits & ~rot));
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic || !linked()) return;
  if (!std::isfinite(force.x) || !std::isfinite(force.y)) {
    Log("Rigidbody2D on '" + gameObject().name() + "': force is not a number; ignored");
    return;
  }
  if (mode == ForceMode2D::Force) {
    link_.pendingForce += force;  // spread over the next step, after this frame's type switches
  } else if (appliedMatches()) {
    link_.body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  } else {
    link_.pendingVelocity += force / std::max(mass_, 1e-4f);
  }
}

void Rigidbody2D::VisitFields(FieldVisitor& v) {
  v.Field("bodyType", bodyType_);
  v.Field("mass", mass_);
  v.Field("gravityScale", gravityScale_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  auto constraints = static_cast<std::int32_t>(constraints_);
  v.Field("constraints", constraints);
  constraints_ = static_cast<RigidbodyConstraints2D>(constraints & 7);
}

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (link_.physics) link_.physics->RemoveBody(*this);
}

}  // namespace tempest::engine
