#pragma once
// ContactTracker: turns what touches after each step into enter and exit callbacks. Solid
// contacts come from Box2D's contact list; trigger contacts come from our own overlap pass (a
// sweep along x over every collider's world shape), because Box2D reports nothing between two
// bodies of which neither is dynamic, skill objects moved by their transforms must still
// meet, and Box2D's tree costs too much when a hundred shapes jump every step. Callbacks go out after the step in a
// fixed order: solid events, then trigger events, each in order of the pair (older collider
// first); the older collider's object is told first.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"

class b2Contact;

namespace tempest::engine {

class Collider2D;
class GameObject;
class PhysicsWorld;
struct Collision2D;

class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& physics);

  /// Compares what touches now with the last step and queues the differences.
  void Update();
  /// Calls the queued hooks on every component of both objects of each pair (and of a body's
  /// object when the collider sits on a child). An object that is deactivated or destroyed,
  /// or a collider that leaves, gets nothing more.
  void Deliver();
  /// Drops every contact of a collider that leaves the simulation, without callbacks: its
  /// object is going away or switching off, and the game wants no last hit from that.
  void Forget(const Collider2D& c);

  int triggerPairCount() const { return static_cast<int>(triggers_.size()); }
  int collisionPairCount() const { return static_cast<int>(collisions_.size()); }

 private:
  struct Pair {
    std::uint64_t key = 0;  // older serial high, younger low
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    b2Contact* contact = nullptr;  // solid pairs, valid during Update only
    bool operator<(const Pair& o) const { return key < o.key; }
  };
  enum class Kind : std::uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
  struct Event {
    Kind kind = Kind::TriggerEnter;
    ObjectId a, b;
    std::uint32_t serialA = 0, serialB = 0;
    glm::vec2 velocityA{0.0f}, velocityB{0.0f};
    glm::vec2 normal{0.0f};  // from a towards b
    int pointCount = 0;
    std::array<glm::vec2, 2> points{};
    std::array<float, 2> separations{};
  };
  struct SweepEntry {
    float minX = 0.0f;
    float maxX = 0.0f;
    Collider2D* c = nullptr;
  };

  static Pair MakePair(Collider2D* x, Collider2D* y);
  void CollectCollisions();
  void CollectTriggers();
  void Diff(std::vector<Pair>& now, std::vector<Pair>& next, bool solid);
  Event MakeEvent(const Pair& p, Kind kind) const;
  void DeliverSide(const Event& e, bool toA);
  Collider2D* Resolve(ObjectId id, std::uint32_t serial) const;
  bool Linked(const Collider2D* c, std::uint32_t serial) const;
  void Notify(GameObject& receiver, Collider2D& self, std::uint32_t selfSerial, Collider2D& other,
              std::uint32_t otherSerial, Kind kind, const Collision2D& collision);

  PhysicsWorld& physics_;
  std::vector<Pair> collisions_, nextCollisions_;  // sorted by key
  std::vector<Pair> triggers_, nextTriggers_;
  std::vector<Event> events_;
  std::vector<SweepEntry> sweep_;  // every collider, kept sorted by min x between steps
  std::uint32_t sweepMembership_ = ~0u;
};

}  // namespace tempest::engine
