/*
 * Keeps Box2D and the game's transforms in step. A registered rigidbody has a Box2D body; a solid
 * collider has a fixture on the nearest linked rigidbody's body or on a static body of its own; a
 * trigger has just a world shape. PhysicsStep pushes component changes into Box2D through
 * SyncTransforms, steps, writes moved bodies back to their transforms, refreshes the shapes riding
 * on them and then runs the contact tracker. Structural changes are mostly flagged and carried out
 * by the next sync. Each link_ remembers what was last applied, which tells game edits from
 * physics' own writes.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_link.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody_2d.h"

namespace tempest::engine {
namespace {

// Box2D needs some area; sizes below this (or not numbers) are built at this size.
constexpr float kMinHalfExtent = 0.5f * b2_linearSlop;

float AtLeast(float v, float floor) { return v > floor ? v : floor; }  // NaN gives the floor

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}

// Shared by all worlds: after the first miss, later ones stay silent even when their reason
// differs.
bool gMissingLogged = false;

void LogMissingOnce(const char* why) {
  if (gMissingLogged) return;
  gMissingLogged = true;
  Log(std::string("Physics: ") + why + "; bodies, colliders and queries do nothing");
}

}  // namespace

// Decides which solid shapes Box2D lets touch: the layer matrix. (Triggers are not in Box2D.)
class PhysicsWorld::Filter final : public b2ContactFilter {
 public:
  // Refers to the world's own settings_, so settings replaced by SetSettings are seen without a
  // new filter.
  explicit Filter(const PhysicsSettings& settings) : settings_(settings) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return settings_.LayersCollide(ColliderOf(a)->link_.layer, ColliderOf(b)->link_.layer);
  }

 private:
  const PhysicsSettings& settings_;
};

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(std::move(settings)),
      filter_(std::make_unique<Filter>(settings_)),
      world_(std::make_unique<b2World>(ToB2(settings_.gravity))) {
  // Box2D keeps this raw pointer, so filter_ has to stay alive as long as world_ steps.
  world_->SetContactFilter(filter_.get());
  // Two fighters and their skills: sleeping saves nothing and would need waking rules.
  world_->SetAllowSleeping(false);
  contacts_ = std::make_unique<ContactTracker>(*this);
  bodies_.reserve(64);
  colliders_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the physics world (they should not) must not reach back into it.
  for (Collider2D* c : colliders_) {
    c->link_.physics = nullptr;
    c->link_.fixture = nullptr;
    c->link_.ownBody = nullptr;
    c->link_.rigidbody = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->link_.physics = nullptr;
    rb->link_.body = nullptr;
  }
  contacts_.reset();
  // Frees the remaining bodies and fixtures in one go, which is why the loops above clear pointers
  // and destroy nothing.
  world_.reset();
}

PhysicsWorld* PhysicsWorld::Find(World* world) {
  if (!world) {
    LogMissingOnce("no world is running");
    return nullptr;
  }
  if (auto* physics = world->GetSystem<PhysicsWorld>()) return physics;
  LogMissingOnce("this world has no PhysicsWorld system");
  return nullptr;
}

glm::vec2 PhysicsWorld::gravity() const { return ToGlm(world_->GetGravity()); }

// Changes the live Box2D world but not settings_, so a later SetSettings replaces this value with
// its own gravity.
void PhysicsWorld::SetGravity(glm::vec2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Log("Physics: gravity is not a number; keeping the old one");
    return;
  }
  world_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetSettings(PhysicsSettings settings) {
  settings_ = std::move(settings);
  world_->SetGravity(ToB2(settings_.gravity));
  // Box2D does not ask the filter again about contacts it already has, so the next sync refilters
  // the fixtures to bring the new matrix to them.
  refilterAll_ = true;
}

// ---- registration ------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  auto& link = rb.link_;
  Affine2D pose;
  // A transform that cannot be read starts the body at the default pose; SyncBody moves it once
  // the transform is readable.
  if (!Affine2D::FromTransform(rb.transform(), pose)) pose = Affine2D{};
  const bool moves = rb.bodyType_ != RigidbodyType2D::Static;
  b2BodyDef def;
  def.type = ToB2(rb.bodyType_);
  def.position = ToB2(pose.origin);
  def.angle = pose.BodyAngle();
  def.fixedRotation = rb.freezeRotation();
  def.gravityScale = rb.gravityScale_;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.allowSleep = false;
  // The pending velocities are not cleared, so a body that starts static can still take them up in
  // SyncBody when its type changes.
  def.linearVelocity = moves ? ToB2(link.pendingVelocity) : b2Vec2(0.0f, 0.0f);
  def.angularVelocity = moves ? link.pendingAngular : 0.0f;
  link.physics = this;
  link.body = world_->CreateBody(&def);
  link.appliedType = rb.bodyType_;
  link.pendingForce = glm::vec2(0.0f);
  // Marks the starting pose as already exchanged, so the next SyncBody does not take it for a game
  // move and WriteBack does not take it for physics motion.
  link.written = pose;
  link.bodyPosition = pose.origin;
  link.bodyAngle = def.angle;
  bodies_.push_back(&rb);
  ApplyMass(rb);
  attachAll_ = true;  // colliders on this object and below move onto the new body
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  // Fixtures go before the body: DestroyBody would free them too and leave the colliders with
  // dangling pointers.
  for (Collider2D* c : colliders_)
    if (c->link_.rigidbody == &rb) {
      Detach(*c);
      c->link_.needsAttach = true;
    }
  world_->DestroyBody(rb.link_.body);
  std::erase(bodies_, &rb);
  rb.link_.body = nullptr;
  rb.link_.physics = nullptr;
  // At the next sync each collider looks for another linked rigidbody further up; a solid one that
  // finds none gets a static body.
  attachAll_ = true;
}

void PhysicsWorld::AddCollider(Collider2D& c) {
  ++membership_;
  c.link_.physics = this;
  c.link_.serial = nextSerial_++;
  c.link_.needsAttach = true;  // built at the next sync (every step and query syncs first)
  c.link_.layer = LayerOf(c);
  colliders_.push_back(&c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  ++membership_;
  contacts_->Forget(c);
  // Read before Detach clears it. Destroying a fixture makes Box2D recompute the body's mass from
  // the shapes left, so the rigidbody's own mass has to be applied again.
  Rigidbody2D* rb = c.link_.rigidbody;
  Detach(c);
  if (rb && rb->linked()) ApplyMass(*rb);
  // Erasing keeps the others in registration order, which the queries rely on for ties.
  std::erase(colliders_, &c);
  c.link_.physics = nullptr;
  c.link_.needsAttach = false;
}

// ---- shapes and bodies -------------------------------------------------------------------

void PhysicsWorld::Attach(Collider2D& c) {
  // Searches from the collider's own object upwards, so the nearest linked rigidbody wins.
  Rigidbody2D* target = nullptr;
  for (GameObject* o = &c.gameObject(); o && !target; o = o->parent())
    if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>(); rb && rb->linked()) target = rb;
  auto& link = c.link_;
  link.needsAttach = false;
  link.attachParent = c.transform().parent();
  // A collider whose body and trigger flag are unchanged is left alone, so an attachAll_ pass does
  // not rebuild everything. Triggers have no fixture, hence the separate flag that says they are
  // built.
  const bool built = link.builtAsTrigger || link.fixture;
  if (built && target == link.rigidbody && link.builtAsTrigger == c.isTrigger_) return;
  Detach(c);
  link.rigidbody = target;
  link.builtAsTrigger = c.isTrigger_;
  if (c.isTrigger_) return;  // a trigger needs no Box2D shape: only its world shape
  if (!target) {
    // A fixture cannot exist without a body, so a solid collider with no rigidbody gets a static
    // one at its own pose; SyncCollider moves it when the transform moves.
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(link.pose.origin);
    def.angle = link.pose.BodyAngle();
    link.ownBody = world_->CreateBody(&def);
  }
  BuildFixture(c);
}

void PhysicsWorld::Detach(Collider2D& c) {
  auto& link = c.link_;
  // The fixture goes first, since destroying ownBody would free it as well. A rigidbody's body is
  // left standing because other colliders may share it.
  if (link.fixture) link.fixture->GetBody()->DestroyFixture(link.fixture);
  link.fixture = nullptr;
  if (link.ownBody) world_->DestroyBody(link.ownBody);
  link.ownBody = nullptr;
  link.rigidbody = nullptr;
  link.builtAsTrigger = false;
}

void PhysicsWorld::BuildFixture(Collider2D& c) {
  auto& link = c.link_;
  b2Body* body = link.rigidbody ? link.rigidbody->link_.body : link.ownBody;
  // Fixtures are stored in body space, so the shape is described relative to the body's current
  // position and angle.
  const ShapeDesc d = c.DescribeShape(link.pose, ToGlm(body->GetPosition()), body->GetAngle());
  // Kept as described, before the minimum sizes below. SyncCollider compares against it, and a
  // clamped copy could make a tiny shape look changed at every sync.
  link.shape = d;
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (d.kind == ShapeDesc::Kind::Box) {
    box.SetAsBox(AtLeast(d.halfExtents.x, kMinHalfExtent), AtLeast(d.halfExtents.y, kMinHalfExtent),
                 ToB2(d.center), std::isfinite(d.angle) ? d.angle : 0.0f);
    def.shape = &box;
  } else {
    circle.m_p = ToB2(d.center);
    circle.m_radius = AtLeast(d.radius, kMinHalfExtent);
    def.shape = &circle;
  }
  def.density = 1.0f;  // only places the centre of mass: the mass itself is the body's
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  // A raw pointer back to the collider, so the fixture must be gone before the collider is, as
  // RemoveCollider ensures.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  link.layer = LayerOf(c);
  link.fixture = body->CreateFixture(&def);
  // Adding a fixture with density makes Box2D recompute the mass from areas, so the rigidbody's
  // value is put back.
  if (link.rigidbody) ApplyMass(*link.rigidbody);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  auto& link = rb.link_;
  // Recorded even for static and kinematic bodies, so SyncBody does not call again at each sync. A
  // type change resets it to 0, which brings the mass in once the body is dynamic.
  link.appliedMass = rb.mass_;
  if (link.appliedType != RigidbodyType2D::Dynamic) return;
  // Box2D derives mass from the shapes' areas; keep its centre and spread, but our mass.
  link.body->ResetMassData();
  b2MassData md;
  link.body->GetMassData(&md);
  // Zero, negative and NaN masses become 0.0001; Box2D would replace a mass of zero or less with
  // 1.
  const float mass = AtLeast(rb.mass_, 1e-4f);
  // Inertia scales with mass: shapes giving mass 2 and inertia 3 on a rigidbody of mass 10 end up
  // with inertia 15. The test avoids dividing by zero when the body has no shapes.
  if (md.mass > 0.0f) md.I *= mass / md.mass;
  md.mass = mass;
  link.body->SetMassData(&md);
}

// The result is within 0..31, which the mask shifts in the queries depend on. The warning comes
// once per collider because this runs at every sync.
int PhysicsWorld::LayerOf(Collider2D& c) {
  const int layer = c.gameObject().layer();
  if (layer >= 0 && layer < PhysicsSettings::kLayerCount) return layer;
  if (!c.link_.badLayerLogged) {
    c.link_.badLayerLogged = true;
    Log("Physics: '" + c.gameObject().name() + "' has layer " + std::to_string(layer) +
        ", outside 0..31; its collider uses layer 0");
  }
  return 0;
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
  // Bodies go before colliders: a fixture is compared relative to its body, so a body still at its
  // old place would make a moved collider look re-offset. The flags are cleared after the collider
  // pass has used them.
  for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
  for (Collider2D* c : colliders_) SyncCollider(*c);
  attachAll_ = false;
  refilterAll_ = false;
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  auto& link = rb.link_;
  b2Body* body = link.body;
  if (link.appliedType != rb.bodyType_) {
    body->SetType(ToB2(rb.bodyType_));
    link.appliedType = rb.bodyType_;
    if (rb.bodyType_ != RigidbodyType2D::Static) {
      body->SetLinearVelocity(ToB2(link.pendingVelocity));
      body->SetAngularVelocity(link.pendingAngular);
    }
    link.appliedMass = 0.0f;  // Box2D recomputed it
  }
  if (body->GetGravityScale() != rb.gravityScale_) body->SetGravityScale(rb.gravityScale_);
  if (body->GetLinearDamping() != rb.drag_) body->SetLinearDamping(rb.drag_);
  if (body->GetAngularDamping() != rb.angularDrag_) body->SetAngularDamping(rb.angularDrag_);
  if (body->IsFixedRotation() != rb.freezeRotation()) {
    body->SetFixedRotation(rb.freezeRotation());
    // SetFixedRotation makes Box2D recompute the mass too; 0 makes the check below apply ours
    // again.
    link.appliedMass = 0.0f;
  }
  if (link.appliedMass != rb.mass_) ApplyMass(rb);

  Affine2D pose;
  if (!Affine2D::FromTransform(rb.transform(), pose)) {
    if (!link.badPoseLogged) {
      link.badPoseLogged = true;
      Log("Physics: '" + rb.gameObject().name() + "' has a transform that is not a number; its body stays put");
    }
    return;
  }
  // Equal to the pose last written or taken over, so game code has not moved the object and the
  // body is already there.
  if (pose == link.written) return;
  // Code moved the transform (teleport, slide, clamp, turn): the body follows.
  const float angle = pose.BodyAngle();
  body->SetTransform(ToB2(pose.origin), angle);
  link.written = pose;
  link.bodyPosition = pose.origin;
  link.bodyAngle = angle;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  auto& link = c.link_;
  Affine2D pose;
  if (!Affine2D::FromTransform(c.transform(), pose)) {
    if (!link.badPoseLogged) {
      link.badPoseLogged = true;
      Log("Physics: '" + c.gameObject().name() + "' has a transform that is not a number; its collider stays put");
    }
    return;
  }
  // A new parent may bring a different rigidbody, and a changed trigger flag adds or removes the
  // fixture; Attach sorts out both.
  if (c.transform().parent() != link.attachParent || link.builtAsTrigger != c.isTrigger_) link.needsAttach = true;
  // Compares with the old pose, so it runs before link.pose is replaced; Attach below needs the
  // new one. Colliders on a rigidbody have no ownBody and follow SyncBody instead.
  if (link.ownBody && !(pose == link.pose)) link.ownBody->SetTransform(ToB2(pose.origin), pose.BodyAngle());
  link.pose = pose;
  if (link.needsAttach || attachAll_) Attach(c);
  UpdateWorldShape(c);
  if (!link.fixture) return;  // a trigger: nothing of it lives in Box2D

  const int layer = LayerOf(c);
  if (layer != link.layer || refilterAll_) {
    link.layer = layer;
    link.fixture->Refilter();
  }
  b2Body* body = link.fixture->GetBody();
  // Measured against the body's live pose, so a collider carried along by its body gives the same
  // shape, while one moved relative to the body differs and is rebuilt.
  const ShapeDesc d = c.DescribeShape(pose, ToGlm(body->GetPosition()), body->GetAngle());
  if (!d.NearlyEquals(link.shape)) {
    // Resized, re-offset or turned about the vertical axis: Box2D shapes are fixed once made,
    // so make it again. Contacts are matched by collider, not by fixture, so a rebuilt shape
    // that still touches reports nothing new.
    body->DestroyFixture(link.fixture);
    link.fixture = nullptr;
    BuildFixture(c);
    // The new fixture already has the current friction, bounciness and layer.
    return;
  }
  // Box2D mixes friction and bounciness into a contact when it is created, so contacts that
  // already exist keep the old values.
  if (link.fixture->GetFriction() != c.friction_) link.fixture->SetFriction(c.friction_);
  if (link.fixture->GetRestitution() != c.bounciness_) link.fixture->SetRestitution(c.bounciness_);
}

void PhysicsWorld::UpdateWorldShape(Collider2D& c) {
  // Describing the shape against a body at the origin with no rotation gives world coordinates,
  // the space the queries work in.
  c.link_.world = c.DescribeShape(c.link_.pose, glm::vec2(0.0f), 0.0f);
  c.link_.bounds = c.link_.world.bounds();
  if (!c.link_.fixture) c.link_.layer = LayerOf(c);  // triggers read their layer each step
}

void PhysicsWorld::PhysicsStep(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0.0f)) return;
  SyncTransforms();
  for (Rigidbody2D* rb : bodies_) {
    auto& link = rb->link_;
    b2Body* body = link.body;
    // Taken after the sync, which may have set a new velocity, and before the freeze below zeroes
    // part of it.
    link.stepStartVelocity = rb->velocity();
    if (link.appliedType == RigidbodyType2D::Dynamic) {
      if (link.pendingForce != glm::vec2(0.0f)) body->ApplyForceToCenter(ToB2(link.pendingForce), true);
      const auto c = rb->constraints_;
      if (HasConstraint(c, RigidbodyConstraints2D::FreezePosition)) {
        // Solving contacts can still push the body along a locked axis, so WriteBack needs the
        // position from before the step to restore it.
        link.frozenPosition = ToGlm(body->GetPosition());
        b2Vec2 v = body->GetLinearVelocity();
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
        body->SetLinearVelocity(v);
      }
    }
    // Forces last for one step. Clearing them for static and kinematic bodies as well means theirs
    // are dropped, not saved for a later change to dynamic.
    link.pendingForce = glm::vec2(0.0f);
  }
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rb : bodies_) WriteBack(*rb);
  // Shapes riding on bodies moved with them; the overlap pass and queries need them current.
  for (Collider2D* c : colliders_)
    if (c->link_.rigidbody && Affine2D::FromTransform(c->transform(), c->link_.pose)) UpdateWorldShape(*c);
  // Contacts come last, so they are worked out and delivered with the poses this step ended on.
  contacts_->Update();
  contacts_->Deliver();
}

void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
  auto& link = rb.link_;
  if (link.appliedType == RigidbodyType2D::Static) return;
  b2Body* body = link.body;
  b2Vec2 p = body->GetPosition();
  const float angle = body->GetAngle();
  const auto c = rb.constraints_;
  if (link.appliedType == RigidbodyType2D::Dynamic && HasConstraint(c, RigidbodyConstraints2D::FreezePosition)) {
    // Box2D has no per-axis lock: put the locked axis back and drop its speed.
    b2Vec2 v = body->GetLinearVelocity();
    if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) p.x = link.frozenPosition.x, v.x = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) p.y = link.frozenPosition.y, v.y = 0.0f;
    body->SetTransform(p, angle);
    body->SetLinearVelocity(v);
  }
  const glm::vec2 pos = ToGlm(p);
  if (pos == link.bodyPosition && angle == link.bodyAngle) return;  // at rest: no write
  Transform& t = rb.transform();
  // Box2D knows only x and y, so the object keeps its own depth.
  t.SetPosition(glm::vec3(pos, t.position().z));
  // Applies just the change in angle, so a turn about another axis, such as a flip to face the
  // other way, survives. From 0.2 to 0.5 radians the transform turns by 0.3 about z.
  if (angle != link.bodyAngle)
    t.SetRotation(glm::angleAxis(angle - link.bodyAngle, glm::vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
  // Reads the pose back from the transform, because the next SyncBody will compare exactly that,
  // rounding included; a computed pose could differ slightly and pass for a game move.
  Affine2D::FromTransform(t, link.written);
  link.bodyPosition = pos;
  link.bodyAngle = angle;
}

}  // namespace tempest::engine
