/*
 * Compares the pairs touching after this step with those of the last one and turns the differences
 * into queued events, which are later delivered as component hooks. Solid pairs are read from
 * Box2D's contact list and trigger pairs from a sweep over collider bounds; both go through the
 * same sorted merge. Update must run while Box2D's contacts are still valid, whereas Deliver works
 * from copied data and looks each collider up again.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_link.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace tempest::engine {

namespace {

constexpr std::size_t kReserve = 256;

glm::vec2 VelocityNow(const Collider2D& c) {
  const Rigidbody2D* rb = c.attachedRigidbody();
  return rb ? rb->velocity() : glm::vec2(0.0f);
}

}  // namespace

ContactTracker::ContactTracker(PhysicsWorld& physics) : physics_(physics) {
  for (auto* v : {&collisions_, &nextCollisions_, &triggers_, &nextTriggers_}) v->reserve(kReserve);
  events_.reserve(kReserve);
}

// The key is the same whichever way round the colliders come: serials 7 and 3 give (3 << 32) | 7
// both times. This lets a pair be recognised from one step to the next.
ContactTracker::Pair ContactTracker::MakePair(Collider2D* x, Collider2D* y) {
  if (y->link_.serial < x->link_.serial) std::swap(x, y);
  return {(std::uint64_t{x->link_.serial} << 32) | y->link_.serial, x, y, nullptr};
}

void ContactTracker::Update() {
  CollectCollisions();
  Diff(collisions_, nextCollisions_, true);
  CollectTriggers();
  Diff(triggers_, nextTriggers_, false);
}

void ContactTracker::CollectCollisions() {
  nextCollisions_.clear();
  for (b2Contact* c = physics_.world_->GetContactList(); c; c = c->GetNext()) {
    // Box2D also lists contacts whose bounding boxes merely overlap, so only those really touching
    // count.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    Pair p = MakePair(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    p.contact = c;
    nextCollisions_.push_back(p);
  }
  std::sort(nextCollisions_.begin(), nextCollisions_.end());
}

void ContactTracker::CollectTriggers() {
  nextTriggers_.clear();
  // The entries hold raw pointers, so the list is rebuilt whenever the membership value differs
  // from the one it was built with. Otherwise last step's order is kept as a nearly sorted start.
  if (sweepMembership_ != physics_.membership_) {
    sweep_.clear();
    for (Collider2D* c : physics_.colliders_) sweep_.push_back({0.0f, 0.0f, c});
    sweepMembership_ = physics_.membership_;
  }
  for (SweepEntry& e : sweep_) {
    e.minX = e.c->link_.bounds.min().x;
    e.maxX = e.c->link_.bounds.max().x;
  }
  // Insertion sort: between steps the order barely changes, so this is close to one pass.
  for (std::size_t i = 1; i < sweep_.size(); ++i) {
    const SweepEntry e = sweep_[i];
    std::size_t j = i;
    for (; j > 0 && sweep_[j - 1].minX > e.minX; --j) sweep_[j] = sweep_[j - 1];
    sweep_[j] = e;
  }
  const PhysicsSettings& settings = physics_.settings_;
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    Collider2D* a = sweep_[i].c;
    if (!a->simulated()) continue;
    const auto& la = a->link_;
    // Entries are sorted by minX, so the first one starting beyond this maxX ends the search: a
    // shape spanning 0 to 2 is tested against one starting at 2, but not 2.1 or anything after it.
    for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].minX <= sweep_[i].maxX; ++j) {
      Collider2D* b = sweep_[j].c;
      const auto& lb = b->link_;
      if (!la.builtAsTrigger && !lb.builtAsTrigger) continue;  // solid pairs are Box2D's
      if (!b->simulated()) continue;
      // Heights of 2 and 4 reach each other up to a centre distance of 3; equality passes on to
      // the exact test.
      if (std::abs(la.bounds.center.y - lb.bounds.center.y) > 0.5f * (la.bounds.size.y + lb.bounds.size.y)) continue;
      // Shapes of one body, or of one object, never touch each other.
      if ((la.rigidbody && la.rigidbody == lb.rigidbody) || &a->gameObject() == &b->gameObject()) continue;
      if (!settings.LayersCollide(la.layer, lb.layer)) continue;
      // The exact shape test comes last, after the cheaper checks have dropped most candidates.
      if (!la.world.Overlaps(lb.world)) continue;
      nextTriggers_.push_back(MakePair(a, b));
    }
  }
  std::sort(nextTriggers_.begin(), nextTriggers_.end());
}

// Merges two lists that must both be sorted by key. With keys {1, 2} before and {2, 3} now, 1
// exits, 3 enters and 2 queues nothing. Afterwards `now` holds the current pairs and `next` is
// empty, its storage kept for the following step.
void ContactTracker::Diff(std::vector<Pair>& now, std::vector<Pair>& next, bool solid) {
  const Kind enter = solid ? Kind::CollisionEnter : Kind::TriggerEnter;
  const Kind exit = solid ? Kind::CollisionExit : Kind::TriggerExit;
  std::size_t i = 0, j = 0;
  while (i < now.size() || j < next.size()) {
    if (j == next.size() || (i < now.size() && now[i].key < next[j].key)) {
      events_.push_back(MakeEvent(now[i++], exit));
    } else if (i == now.size() || next[j].key < now[i].key) {
      events_.push_back(MakeEvent(next[j++], enter));
    } else {
      ++i;
      ++j;
    }
  }
  now.swap(next);
  // Box2D may destroy a contact in a later step, so the pointer must not outlive this update.
  for (Pair& p : now) p.contact = nullptr;
  next.clear();
}

// Records ids and serials instead of pointers, so delivery can check that both colliders are still
// there. Exit events carry no points, as their contact pointer was cleared last step.
ContactTracker::Event ContactTracker::MakeEvent(const Pair& p, Kind kind) const {
  Event e;
  e.kind = kind;
  e.a = p.a->id();
  e.b = p.b->id();
  e.serialA = p.a->link_.serial;
  e.serialB = p.b->link_.serial;
  if (kind == Kind::CollisionEnter) {
    // The speeds the bodies met with, before this step's solver took them apart.
    auto atStepStart = [](const Collider2D& c) {
      const Rigidbody2D* rb = c.attachedRigidbody();
      return rb ? rb->link_.stepStartVelocity : glm::vec2(0.0f);
    };
    e.velocityA = atStepStart(*p.a);
    e.velocityB = atStepStart(*p.b);
    b2WorldManifold wm;
    p.contact->GetWorldManifold(&wm);
    // Box2D's normal runs from its fixture A to fixture B, an order unrelated to our serials, so
    // it is flipped when fixture A belongs to the younger collider.
    const bool aIsA = ColliderOf(p.contact->GetFixtureA()) == p.a;
    e.normal = aIsA ? ToGlm(wm.normal) : -ToGlm(wm.normal);
    e.pointCount = std::min(p.contact->GetManifold()->pointCount, 2);
    for (int k = 0; k < e.pointCount; ++k) {
      e.points[static_cast<std::size_t>(k)] = ToGlm(wm.points[k]);
      e.separations[static_cast<std::size_t>(k)] = wm.separations[k];
    }
  } else if (kind == Kind::CollisionExit) {
    e.velocityA = VelocityNow(*p.a);
    e.velocityB = VelocityNow(*p.b);
  }
  return e;
}

// Pairs left behind would have their pointers read by the next Diff. Erasing keeps the remaining
// pairs sorted; events already queued stay and are checked at delivery.
void ContactTracker::Forget(const Collider2D& c) {
  auto involves = [&c](const Pair& p) { return p.a == &c || p.b == &c; };
  std::erase_if(collisions_, involves);
  std::erase_if(triggers_, involves);
}

void ContactTracker::Deliver() {
  // Hooks may add colliders or switch objects off, but nothing is freed before the frame's
  // end, so the queue and the colliders it names stay valid; each side is re-checked.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // The copy and the index stay valid even if the queue grows during a hook.
    const Event e = events_[i];
    DeliverSide(e, true);
    DeliverSide(e, false);
  }
  events_.clear();
}

Collider2D* ContactTracker::Resolve(ObjectId id, std::uint32_t serial) const {
  auto* c = static_cast<Collider2D*>(Object::Find(id));
  return Linked(c, serial) ? c : nullptr;
}

// The serial is compared too, so a collider registered again under a new serial gets no event
// meant for its earlier registration.
bool ContactTracker::Linked(const Collider2D* c, std::uint32_t serial) const {
  return c && c->link_.physics == &physics_ && c->link_.serial == serial;
}

// Tells one side of the pair. For trigger events the collision stays at its defaults, since those
// hooks receive only the other collider.
void ContactTracker::DeliverSide(const Event& e, bool toA) {
  Collider2D* self = Resolve(toA ? e.a : e.b, toA ? e.serialA : e.serialB);
  Collider2D* other = Resolve(toA ? e.b : e.a, toA ? e.serialB : e.serialA);
  if (!self || !other) return;
  Collision2D collision;
  if (e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit) {
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.rigidbody = other->attachedRigidbody();
    collision.otherCollider = self;
    collision.otherRigidbody = self->attachedRigidbody();
    // With a moving at 3 and b at -1 along x, a is told -4 and b is told 4.
    collision.relativeVelocity = toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.contactCount = e.pointCount;
    const glm::vec2 normal = toA ? -e.normal : e.normal;  // from the other into self
    for (int k = 0; k < e.pointCount; ++k) {
      const auto i = static_cast<std::size_t>(k);
      collision.contactPoints[i] = {e.points[i], normal, e.separations[i]};
    }
  }
  const std::uint32_t selfSerial = toA ? e.serialA : e.serialB;
  const std::uint32_t otherSerial = toA ? e.serialB : e.serialA;
  GameObject& object = self->gameObject();
  Notify(object, *self, selfSerial, *other, otherSerial, e.kind, collision);
  // As in the engines the game was designed for, a body hears about its children's contacts.
  if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &object)
    Notify(rb->gameObject(), *self, selfSerial, *other, otherSerial, e.kind, collision);
}

void ContactTracker::Notify(GameObject& receiver, Collider2D& self, std::uint32_t selfSerial,
                            Collider2D& other, std::uint32_t otherSerial, Kind kind,
                            const Collision2D& collision) {
  // The count is fixed beforehand, so components appended by a hook are not told of this event;
  // the second bound covers a list that shrinks.
  const std::size_t count = receiver.components().size();
  for (std::size_t i = 0; i < count && i < receiver.components().size(); ++i) {
    // Checked again before each component, because the previous hook may have switched off the
    // receiver or unlinked either collider.
    if (!receiver.activeInHierarchy() || receiver.isBeingDestroyed()) return;
    if (!Linked(&self, selfSerial) || !Linked(&other, otherSerial)) return;
    Component& c = *receiver.components()[i];
    switch (kind) {
      case Kind::CollisionEnter: c.OnCollisionEnter2D(collision); break;
      case Kind::CollisionExit: c.OnCollisionExit2D(collision); break;
      case Kind::TriggerEnter: c.OnTriggerEnter2D(other); break;
      case Kind::TriggerExit: c.OnTriggerExit2D(other); break;
    }
  }
}

}  // namespace tempest::engine
