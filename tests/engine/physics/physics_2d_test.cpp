/*
 * Checks ray and overlap queries and collider geometry against small hand-placed scenes. Box()
 * from the fixture builds the objects, the static Physics2D calls query them, and Names() turns
 * the answers into object names so that content and order are compared together. Ray hits come
 * back by distance and overlap results in creation order. The tests move, turn or scale transforms
 * and query straight away without stepping the world, so the queries must pick up those changes by
 * themselves.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace tempest::engine::testing {
namespace {

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit2D& h : hits) out.push_back(h.gameObject->name());
  return out;
}

// Lists one name per collider, so an object with two colliders in the result appears twice.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
  std::vector<std::string> out;
  for (const Collider2D* c : found) out.push_back(c->gameObject().name());
  return out;
}

class RayTest : public PhysicsTest {
 protected:
  RayTest() {
    // Made far-first so that creation order cannot pass for distance order.
    Box("far", {9, 0}, {1, 1}, "Enemy");
    Box("ignored", {7, 0}, {1, 1}, "IgnoreRaycast");
    Box("trigger", {5, 0}, {1, 1}, "Skill", true);
    Box("near", {3, 0}, {1, 1}, "Enemy", false, true);
    // Covers the origin, where the rays start, so each ray whose mask admits the Player layer
    // begins inside it.
    Box("caster", {0, 0}, {1, 2}, "Player", false, true);
    for (GameObject* o : {world.Find("near"), world.Find("caster")})
      o->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  }
};

TEST_F(RayTest, RayFromInsideAColliderReportsItFirstThenEveryHitByDistance) {
  // With no mask given, the default one applies and the box on IgnoreRaycast at x = 7 is passed
  // over.
  const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"caster", "near", "trigger", "far"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, glm::vec2(0.0f));
  // The near box is 1 wide around x = 3, so its left face is at 2.5, with the normal pointing back
  // at the ray.
  EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
  // The fraction is the distance over the ray's length: the far box's face is at 9 - 0.5 = 8.5 on
  // a ray of 20, which gives 0.425.
  EXPECT_NEAR(hits[3].fraction, 8.5f / 20.0f, 1e-5f);
}

struct MaskCase {
  int mask;
  float distance;
  std::vector<std::string> expected;
};

TEST_F(RayTest, MaskAndLengthChooseTheHits) {
  // A length of 4 reaches the near box at 2.5 but not the trigger, whose face is at 4.5. A length
  // of 0 still reports the collider the ray starts in, while a mask of 0 matches no layer. The
  // inverted Enemy mask is cut down by the default layers, or it would let the ignored box back
  // in.
  const MaskCase cases[] = {
      {Physics2D::AllLayers, 20.0f, {"caster", "near", "trigger", "ignored", "far"}},
      {LayerMask::GetMask({"Enemy"}), 20.0f, {"near", "far"}},
      {~LayerMask::GetMask({"Enemy"}) & Physics2D::DefaultRaycastLayers, 20.0f, {"caster", "trigger"}},
      {Physics2D::DefaultRaycastLayers, 4.0f, {"caster", "near"}},
      {Physics2D::DefaultRaycastLayers, 0.0f, {"caster"}},
      {0, 20.0f, {}},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, c.distance, c.mask)), c.expected)
        << "mask " << c.mask << " length " << c.distance;
  const RaycastHit2D first = Physics2D::Raycast({0, 0}, {1, 0}, 20.0f, LayerMask::GetMask({"Enemy"}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first.gameObject->name(), "near");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 20.0f, LayerMask::GetMask({"Enemy"})));
  // Unlike a length of 0, a zero direction gives not even the caster around the origin.
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}, 20.0f).empty());  // no direction, no hits
}

TEST_F(RayTest, RaysSeeTransformsMovedThisFrame) {
  // The box now spans x from 1 to 2, ahead of the near box at 2.5. No step runs in between, so the
  // query itself has to see the new position.
  world.Find("far")->transform().SetPosition({1.5f, 0, 0});
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f)),
            (std::vector<std::string>{"caster", "far", "near", "trigger"}));
}

TEST_F(PhysicsTest, OverlapQueriesReturnEveryColliderInCreationOrder) {
  Box("solid", {2, 0}, {1, 1}, "Enemy", false, true)->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  Box("trigger", {0, 0}, {1, 1}, "Skill", true);
  Box("hidden", {0.2f, 0.2f}, {1, 1}, "IgnoreRaycast");
  Box("away", {0, 8}, {1, 1}, "Enemy");
  // The query box covers x from 0 to 2 and y from -0.5 to 0.5. The solid box comes first because
  // it was made first, whether or not it has a body.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 0}, {2, 1}, 0, Physics2D::AllLayers)),
            (std::vector<std::string>{"solid", "trigger", "hidden"}));
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 0}, {2, 1}, 0)), (std::vector<std::string>{"solid", "trigger"}));
  // A thin box turned upright at x = 2 only meets the solid one.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {0.1f, 10}, 0, Physics2D::AllLayers)),
            (std::vector<std::string>{"solid"}));
  // Turned by 90 degrees, the 10 by 0.1 box spans x from 1.95 to 2.05. Left unturned it would
  // reach from -3 to 7 and catch the trigger as well.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {10, 0.1f}, 90, Physics2D::AllLayers)),
            (std::vector<std::string>{"solid"}));
  // The circle reaches up to y = 7.6, just past the lower edge of "away" at 7.5. The solid box is
  // also an Enemy, but its nearest corner (1.5, 0.5) is about 3.81 away and stays outside.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 4}, 3.6f, LayerMask::GetMask({"Enemy"}))),
            (std::vector<std::string>{"away"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 4}, 2.0f, Physics2D::AllLayers).empty());
}

TEST_F(PhysicsTest, OffsetsMirrorWithATurnAndTurnWithTheScreenAxis) {
  GameObject* o = world.CreateObject("fighter");
  auto* box = o->AddComponent<BoxCollider2D>(glm::vec2(1, 2), glm::vec2(1, 0.5f));
  auto* circle = o->AddComponent<CircleCollider2D>(0.5f, glm::vec2(-2, 0));
  o->transform().SetPosition({10, 0, 0});
  struct Case {
    glm::vec3 euler;
    glm::vec2 boxCenter, boxSize, circleCenter;
  };
  // In the last case the box offset (1, 0.5) turns into (-0.5, 1), which puts its centre at (9.5,
  // 1) and swaps width and height. The circle's offset (-2, 0) becomes (0, -2).
  const Case cases[] = {
      {{0, 0, 0}, {11, 0.5f}, {1, 2}, {8, 0}},
      {{0, 180, 0}, {9, 0.5f}, {1, 2}, {12, 0}},  // facing left: x offsets negated
      {{0, 0, 90}, {9.5f, 1}, {2, 1}, {10, -2}},  // turned on the screen: shapes turn
  };
  for (const Case& c : cases) {
    o->transform().SetEulerAngles(c.euler);
    const Bounds2D b = box->bounds();
    EXPECT_NEAR(b.center.x, c.boxCenter.x, 1e-4f);
    EXPECT_NEAR(b.center.y, c.boxCenter.y, 1e-4f);
    EXPECT_NEAR(b.size.x, c.boxSize.x, 1e-4f);
    EXPECT_NEAR(b.size.y, c.boxSize.y, 1e-4f);
    EXPECT_NEAR(circle->bounds().center.x, c.circleCenter.x, 1e-4f);
    EXPECT_NEAR(circle->bounds().center.y, c.circleCenter.y, 1e-4f);
    // The physics shapes moved too: queries find each where its bounds say.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.boxCenter, 0.05f, Physics2D::AllLayers)),
              (std::vector<std::string>{"fighter"}));
    EXPECT_TRUE(box->OverlapPoint(c.boxCenter));
    // Both colliders belong to the same object, so the name found above cannot tell which one was
    // hit; the point checks can.
    EXPECT_FALSE(box->OverlapPoint(c.circleCenter));
    EXPECT_TRUE(circle->OverlapPoint(c.circleCenter));
  }
}

TEST_F(PhysicsTest, CircleRadiusScalesWithTheObjectScaleX) {
  GameObject* ball = world.CreateObject("ball");
  auto* circle = ball->AddComponent<CircleCollider2D>(0.5f);
  ball->transform().SetLocalScale({3, 1, 1});
  EXPECT_NEAR(circle->worldRadius(), 1.5f, 1e-5f);
  EXPECT_NEAR(circle->bounds().size.x, 3.0f, 1e-5f);
  // The scaled radius is 0.5 * 3 = 1.5. The first probe starts at x = 1.35, inside the circle, and
  // the second at 1.55, just outside.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.4f, 0}, 0.05f, Physics2D::AllLayers).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.6f, 0}, 0.05f, Physics2D::AllLayers).empty());
}

}  // namespace
}  // namespace tempest::engine::testing
