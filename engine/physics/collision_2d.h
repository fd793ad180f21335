#pragma once
// Collision2D: what a collider is told when a solid contact begins or ends.
#include <array>
#include <span>

#include <glm/glm.hpp>

namespace tempest::engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point of a solid contact, in world units.
struct ContactPoint2D {
  glm::vec2 point{0.0f};
  /// Points from the other collider into the one being told.
  glm::vec2 normal{0.0f};
  /// Negative while the shapes overlap.
  float separation = 0.0f;
};

struct Collision2D {
  /// The other collider, its object and its body (null when it has none).
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  /// The collider being told, and its body.
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  /// The other body's velocity minus ours, as the contact began (or ended).
  glm::vec2 relativeVelocity{0.0f};
  /// Contact points; none on exit.
  int contactCount = 0;
  std::array<ContactPoint2D, 2> contactPoints{};

  std::span<const ContactPoint2D> contacts() const {
    return {contactPoints.data(), static_cast<std::size_t>(contactCount)};
  }
  ContactPoint2D GetContact(int i) const { return contactPoints[static_cast<std::size_t>(i)]; }
};

}  // namespace tempest::engine
