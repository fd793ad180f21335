#pragma once
// Rigidbody2D: puts its object (and the colliders on it and its children) under the physics
// world's control: gravity, forces and solid contacts move it, and it writes its transform.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/content/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/physics/pose_2d.h"

class b2Body;

namespace tempest::engine {

class PhysicsWorld;

/// Static bodies never move by themselves, kinematic ones move by their velocity only,
/// dynamic ones by gravity, forces and contacts too.
enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic, Static };
inline EnumNameTable EnumNames(RigidbodyType2D) {
  static constexpr EnumName k[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
  return k;
}

/// Force: spread over the next physics step (velocity += force / mass × step).
/// Impulse: changes the velocity at once (velocity += impulse / mass).
enum class ForceMode2D : std::uint8_t { Force, Impulse };

/// Axes a dynamic body may not move or turn along.
enum class RigidbodyConstraints2D : std::uint8_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D c) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(c)) != 0;
}

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  static constexpr const char* kTypeName = "Rigidbody2D";

  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : bodyType_(type) {}
  Rigidbody2D(const Rigidbody2D&) = default;  // settings; the copy starts unlinked
  ~Rigidbody2D() override;

  /// Switching takes the engine's meaning at once: to static stops the body (velocity zero);
  /// back to dynamic it falls again from rest. Box2D sees the type the body has at the step,
  /// so a static-and-back switch within one frame only zeroes the velocity (contacts stay).
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  /// Linear velocity in metres per second; always zero for a static body.
  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 v);
  /// Angular velocity in degrees per second about the screen axis.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// Multiplies the world's gravity for this body.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// The body's mass in kilograms, whatever its colliders' sizes.
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// Linear and angular damping (Box2D's), 0 = none.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  /// Keeps the body from turning (the FreezeRotation constraint).
  bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);

  /// Pushes a dynamic body; other body types ignore it.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

  /// bodyType, mass, gravityScale, drag, angularDrag, constraints (as a number).
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // Run-time link to the physics world; a template's copy starts unlinked.
  struct Link {
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) = delete;
    PhysicsWorld* physics = nullptr;
    b2Body* body = nullptr;
    RigidbodyType2D appliedType = RigidbodyType2D::Dynamic;  // the type Box2D has
    glm::vec2 pendingVelocity{0.0f};   // holds velocity while Box2D still has another type
    float pendingAngular = 0.0f;       // radians per second
    glm::vec2 pendingForce{0.0f};      // summed Force-mode pushes for the next step
    glm::vec2 stepStartVelocity{0.0f}; // for the relative velocity of contacts
    glm::vec2 frozenPosition{0.0f};    // position held by FreezePosition constraints
    Affine2D written;                  // the transform's pose when last synced either way
    glm::vec2 bodyPosition{0.0f};      // Box2D's pose at that moment
    float bodyAngle = 0.0f;
    float appliedMass = 0.0f;          // the mass Box2D was last given
    bool badPoseLogged = false;
  };

  bool linked() const { return link_.body != nullptr; }
  bool appliedMatches() const { return link_.appliedType == bodyType_; }

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  Link link_;
};

}  // namespace tempest::engine
