#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace tempest::engine {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerAnglesReadBackNormalised) {
  struct Case {
    glm::vec3 set, read;
  };
  const Case cases[] = {
      {{0, 180, 0}, {0, 180, 0}},   {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 370}, {0, 0, 10}},
      {{0, 0, -45}, {0, 0, 315}},   {{30, 60, 90}, {30, 60, 90}}, {{0, 360, 0}, {0, 0, 0}},
  };
  World world;
  Transform& t = world.CreateObject()->transform();
  for (const Case& c : cases) {
    t.SetEulerAngles(c.set);
    ExpectNear(t.eulerAngles(), c.read);
  }
}

TEST(Transform, HierarchyComposesPositionRotationAndScale) {
  World world;
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 180, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  child->SetParent(parent, false);
  child->transform().SetLocalPosition({1, 1, 0});
  ExpectNear(child->transform().position(), {8, 2, 0});  // mirrored by the turn, doubled
  ExpectNear(parent->transform().InverseTransformPoint({8, 2, 0}), {1, 1, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});

  child->SetParent(nullptr, true);  // keeps its world pose
  ExpectNear(child->transform().position(), {8, 2, 0});
  ExpectNear(child->transform().eulerAngles(), {0, 180, 0});
  EXPECT_EQ(child->parent(), nullptr);
}

TEST(Transform, TranslateAlongOwnAxesAndWorldAxes) {
  World world;
  Transform& t = world.CreateObject()->transform();
  t.SetEulerAngles({0, 180, 0});
  t.Translate({1, 0, 0});  // own right points to world left after the turn
  ExpectNear(t.position(), {-1, 0, 0});
  t.Translate({1, 0, 0}, Space::World);
  ExpectNear(t.position(), {0, 0, 0});
  t.SetEulerAngles({0, 0, 90});
  ExpectNear(t.TransformPoint({1, 0, 0}), {0, 1, 0});
}

TEST(Transform, ReparentingIntoOwnChildIsRefused) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  b->SetParent(a);
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST(Transform, ActiveInHierarchyFollowsParents) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  b->SetParent(a);
  a->SetActive(false);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(b->activeInHierarchy());
  a->SetActive(true);
  EXPECT_TRUE(b->activeInHierarchy());
}

}  // namespace
}  // namespace tempest::engine
