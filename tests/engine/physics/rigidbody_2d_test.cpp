/*
 * Steps small scenes at 60 frames a second and checks how bodies fall, stop, take pushes and
 * report contacts. Most tests use the shared fixture: they place boxes, run enough frames for the
 * motion to finish, then compare positions, velocities and the contact journal. Where only later
 * contacts matter, the journal is cleared after the bodies have settled. The determinism test and
 * the one without physics build worlds of their own.
 */
#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace tempest::engine::testing {
namespace {

using RB = RigidbodyType2D;

TEST_F(PhysicsTest, FallingBoxLandsOnGroundWithOneCollisionEnter) {
  GameObject* ground = Box("ground", {0, 0}, {20, 1}, "Ground");
  ground->SetTag("Ground");
  GameObject* box = Box("box", {0, 3}, {1, 1}, "Player", false, true);
  Frames(120);

  EXPECT_EQ(journal, (std::vector<std::string>{"ground CollisionEnter box", "box CollisionEnter ground"}));
  const Collision2D& hit = box->GetComponent<ContactRecorder>()->lastCollision;
  EXPECT_TRUE(hit.gameObject->CompareTag("Ground"));
  // In the box's record, gameObject is the other party while otherCollider is the box's own
  // collider.
  EXPECT_EQ(hit.otherCollider, box->GetComponent<BoxCollider2D>());
  ASSERT_GE(hit.contactCount, 1);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f);  // from the ground up into the box
  // The centre drops 2 m, from 3 to 1, which gives about sqrt(2 * 9.81 * 2) = 6.3 m/s. The sign is
  // positive although the box moves down, so this is the ground's motion as seen from the box.
  EXPECT_GT(hit.relativeVelocity.y, 5.0f);                // it met the ground falling fast
  // It rests on top: ground top 0.5 plus half its height (Box2D keeps a skin of about 1 cm).
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, StaticStopsTheBodyAndDynamicFallsAgain) {
  GameObject* o = Box("box", {0, 10}, {1, 1}, "Player", false, true);
  auto* rb = o->GetComponent<Rigidbody2D>();
  // Half a second of free fall gives about -4.9 m/s, so there is real speed for the static switch
  // to remove.
  Frames(30);
  ASSERT_LT(rb->velocity().y, -1.0f);

  rb->SetBodyType(RB::Static);
  EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
  rb->SetVelocity({3, 3});  // a static body ignores it
  const float heldAt = o->transform().position().y;
  Frames(10);
  // Exact equality is meant: a held body must not drift even by a rounding error.
  EXPECT_EQ(o->transform().position().y, heldAt);
  EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));

  rb->SetBodyType(RB::Dynamic);
  // Neither the old falling speed nor the ignored {3, 3} may come back with the switch.
  EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
  Frames(1);
  EXPECT_NEAR(rb->velocity().y, -9.81f * kStep, 1e-4f);  // from rest, one step of gravity
  EXPECT_LT(o->transform().position().y, heldAt);
}

TEST_F(PhysicsTest, ZeroingVelocityByStaticAndBackKeepsTheGroundContact) {
  // The fighter zeroes its speed by switching static and back in one frame (jump, hits):
  // that must not look like leaving and landing again.
  Box("ground", {0, 0}, {20, 1}, "Ground")->SetTag("Ground");
  GameObject* box = Box("box", {0, 1.0f}, {1, 1}, "Player", false, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  Frames(30);
  // Drops the landing from the settling phase, so that any line found later is a false exit or
  // enter.
  journal.clear();
  rb->SetVelocity({4, 0});
  // No step runs between the two switches, so the simulation never advances with the box static.
  // The sideways speed set before them would show up in x below if it survived.
  rb->SetBodyType(RB::Static);
  rb->SetBodyType(RB::Dynamic);
  EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
  Frames(30);
  // The message is evaluated only when the check fails, and then the journal has at least one
  // line, so front() is valid.
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-3f);
}

struct PushCase {
  ForceMode2D mode;
  float mass;
  float push;
  float expectedVelocity;  // after one step, without gravity
};

class PushTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ForceSpreadsOverOneStepImpulseActsAtOnce) {
  const PushCase c = GetParam();
  GameObject* o = Box("box", {0, 0}, {1, 1}, "Player", false, true);
  auto* rb = o->GetComponent<Rigidbody2D>();
  // With gravity off, the push is the only thing that changes the velocity.
  rb->SetGravityScale(0.0f);
  rb->SetMass(c.mass);
  rb->AddForce({0, c.push}, c.mode);
  Frames(1);
  EXPECT_NEAR(rb->velocity().y, c.expectedVelocity, 1e-4f);
  Frames(1);  // a force lasts one step only
  EXPECT_NEAR(rb->velocity().y, c.expectedVelocity, 1e-4f);
}

// A force is divided by mass and by 60 steps: 600 / 2 / 60 = 5 m/s and 30 / 0.5 / 60 = 1 m/s. An
// impulse is divided by mass only: 6 / 2 = 3 m/s.
INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         ::testing::Values(PushCase{ForceMode2D::Force, 2.0f, 600.0f, 600.0f / 2.0f / 60.0f},
                                           PushCase{ForceMode2D::Force, 0.5f, 30.0f, 30.0f / 0.5f / 60.0f},
                                           PushCase{ForceMode2D::Impulse, 2.0f, 6.0f, 3.0f}));

TEST_F(PhysicsTest, JumpIdiomZeroesThenPushesUpAndLeavesTheGround) {
  Box("ground", {0, 0}, {20, 1}, "Ground");
  GameObject* f = Box("fighter", {0, 1.0f}, {1, 1}, "Player", false, true);
  auto* rb = f->GetComponent<Rigidbody2D>();
  Frames(30);
  journal.clear();
  rb->SetBodyType(RB::Static);
  rb->SetBodyType(RB::Dynamic);
  rb->AddForce({0, 600.0f});  // mass 1: 10 m/s less one step of gravity
  Frames(1);
  EXPECT_NEAR(rb->velocity().y, 10.0f - 9.81f * kStep, 1e-3f);
  // The flight takes about 2 * 10 / 9.81 = 2.04 s, or 122 frames, so 180 frames include the
  // landing and some rest after it.
  Frames(180);  // about two seconds in the air
  EXPECT_EQ(journal, (std::vector<std::string>{"ground CollisionExit fighter", "fighter CollisionExit ground",
                                               "ground CollisionEnter fighter", "fighter CollisionEnter ground"}));
}

TEST_F(PhysicsTest, MovedTransformMovesTheBodyAndStepsWriteItBack) {
  GameObject* o = Box("box", {0, 0}, {1, 1}, "Player", false, true);
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0.0f);
  rb->SetVelocity({6, 0});
  Frames(1);
  // One step at 6 m/s covers 6 / 60 = 0.1 m, and the same 0.1 is added to the teleport target
  // below.
  EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5f);
  o->transform().SetPosition({-5, 2, 0.5f});  // a teleport keeps the speed, as in the game
  Frames(1);
  EXPECT_NEAR(o->transform().position().x, -4.9f, 1e-5f);
  EXPECT_NEAR(o->transform().position().y, 2.0f, 1e-5f);
  EXPECT_EQ(o->transform().position().z, 0.5f);  // depth is the game's, never the body's
  // The query finds the box at its new place, so the collider has moved along with the transform.
  EXPECT_EQ(Physics2D::OverlapBoxAll({-4.9f, 2}, {0.1f, 0.1f}, 0).size(), 1u);
}

TEST_F(PhysicsTest, FreezeRotationKeepsAHitBoxUpright) {
  Box("ground", {0, 0}, {20, 1}, "Ground");
  GameObject* free = Box("free", {-3, 3}, {1, 1}, "Player", false, true);
  GameObject* frozen = Box("frozen", {3, 3}, {1, 1}, "Player", false, true);
  frozen->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
  // Both boxes get the same spin, so the freeze flag is the only difference that matters. In 30
  // frames they fall about 1.2 m of the 2 m to the ground, so no contact affects the angles.
  for (GameObject* o : {free, frozen}) o->GetComponent<Rigidbody2D>()->SetAngularVelocity(360.0f);
  Frames(30);
  EXPECT_NE(free->transform().eulerAngles().z, 0.0f);
  EXPECT_EQ(frozen->transform().eulerAngles().z, 0.0f);
  EXPECT_TRUE(frozen->GetComponent<Rigidbody2D>()->freezeRotation());
}

TEST_F(PhysicsTest, ChildColliderRidesOnTheParentBody) {
  Box("ground", {0, 0}, {20, 1}, "Ground");
  GameObject* body = world.CreateObject("body");
  body->transform().SetPosition({0, 4, 0});
  body->SetLayer(LayerMask::NameToLayer("Player"));
  body->AddComponent<Rigidbody2D>();
  body->AddComponent<ContactRecorder>(&journal);
  auto child = std::make_unique<GameObject>("feet");
  child->SetLayer(LayerMask::NameToLayer("Player"));
  child->transform().SetLocalPosition({0, -1, 0});
  child->AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  child->AddComponent<ContactRecorder>(&journal);
  // AddChild takes over ownership, so the returned pointer is the one to use once the unique_ptr
  // has been moved from.
  GameObject* feet = body->AddChild(std::move(child));
  Frames(120);
  EXPECT_EQ(feet->GetComponent<Collider2D>()->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
  // The child hangs 1 m below its parent, so when the feet rest at 1.0 the body stands at 2.0.
  EXPECT_NEAR(feet->transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(body->transform().position().y, 2.0f, 0.02f);
  // The older collider's object hears first; the body's object hears its child's contact.
  EXPECT_EQ(journal, (std::vector<std::string>{"ground CollisionEnter feet", "feet CollisionEnter ground",
                                               "body CollisionEnter ground"}));
}

TEST_F(PhysicsTest, TemplateCopiesEachGetTheirOwnBody) {
  Box("ground", {0, 0}, {20, 1}, "Ground");
  // The template lives on the stack outside the world, so only its copies are simulated.
  GameObject tmpl("crate");
  tmpl.AddComponent<Rigidbody2D>()->SetMass(5.0f);
  tmpl.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  GameObject* a = world.Instantiate(tmpl, {-2, 3, 0}, glm::quat(1, 0, 0, 0));
  GameObject* b = world.Instantiate(tmpl, {2, 6, 0}, glm::quat(1, 0, 0, 0));
  // The higher copy falls 5 m in about one second, so three seconds let both come to rest.
  Frames(180);
  for (GameObject* o : {a, b}) {
    EXPECT_NEAR(o->transform().position().y, 1.0f, 0.02f) << o->transform().position().x;
    EXPECT_EQ(o->GetComponent<Rigidbody2D>()->mass(), 5.0f);
  }
  // The ground has a collider but no body, so it counts only in the second number; the template
  // counts in neither.
  EXPECT_EQ(physics.bodyCount(), 2);
  EXPECT_EQ(physics.colliderCount(), 3);
}

TEST_F(PhysicsTest, DisabledBodyLeavesItsColliderStaticUntilEnabledAgain) {
  GameObject* o = Box("box", {0, 5}, {1, 1}, "Player", false, true);
  auto* rb = o->GetComponent<Rigidbody2D>();
  Frames(10);
  rb->SetEnabled(false);
  const float y = o->transform().position().y;
  Frames(10);
  EXPECT_EQ(o->transform().position().y, y);
  // Disabling the body detaches the collider rather than removing it, and the query below still
  // finds it.
  EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, y}, 0.1f).size(), 1u);  // still there, static
  rb->SetEnabled(true);
  Frames(10);
  EXPECT_LT(o->transform().position().y, y);
  EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, SameStepsGiveTheSameWorld) {
  // Each run builds its world from nothing, so no state can pass from the first to the second.
  auto run = [](std::vector<float>& out) {
    World w;
    w.AddSystem<PhysicsWorld>(PhysicsSettings::Defaults());
    GameObject* ground = w.CreateObject("ground");
    ground->AddComponent<BoxCollider2D>(glm::vec2(30, 1));
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 12; ++i) {
      GameObject* o = w.CreateObject("b");
      // The boxes are 1 m high and spaced 1.1 m apart, with x cycling through 0, 0.3, 0.6 and 0.9.
      // They land on one another off centre, which gives the solver many contacts to order.
      o->transform().SetPosition({0.3f * static_cast<float>(i % 4), 2.0f + 1.1f * static_cast<float>(i), 0});
      bodies.push_back(o->AddComponent<Rigidbody2D>());
      o->AddComponent<BoxCollider2D>(glm::vec2(1, 1));
    }
    for (int f = 0; f < 180; ++f) {
      // Every 20th frame one body is pushed: f / 20 runs from 0 to 8 in 180 frames, and the % 12
      // keeps the index valid if the run is made longer.
      if (f % 20 == 0) bodies[static_cast<std::size_t>(f / 20 % 12)]->AddForce({50, 300});
      w.Step(1.0f / 60.0f);
    }
    for (Rigidbody2D* rb : bodies) {
      out.push_back(rb->transform().position().x);
      out.push_back(rb->transform().position().y);
    }
  };
  std::vector<float> a, b;
  run(a);
  run(b);
  // The floats are compared exactly, since a tolerance would hide a small difference that grows
  // over a longer run.
  EXPECT_EQ(a, b);
}

TEST(PhysicsWithoutWorld, BodiesCollidersAndQueriesDoNothing) {
  LogRing::SetEcho(false);
  World w;  // no PhysicsWorld added
  GameObject* o = w.CreateObject("lonely");
  auto* rb = o->AddComponent<Rigidbody2D>();
  o->AddComponent<CircleCollider2D>(0.5f);
  rb->AddForce({0, 100});
  rb->SetVelocity({1, 0});
  w.Step(1.0f / 60.0f);
  EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}).empty());
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
  // The requested velocity has no effect, because no system is there to move the object.
  EXPECT_EQ(o->transform().position(), glm::vec3(0.0f));
  LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::engine::testing
