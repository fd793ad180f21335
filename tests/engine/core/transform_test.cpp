/*
 * Checks transform arithmetic on small cases worked out by hand, then compares the cached world
 * poses with poses computed afresh. The hand cases allow a small tolerance, as they pass through
 * angles and rotations. The comparison asks for exact equality: it applies every order of six
 * changes to a small rig and walks the parent chain again for each expected value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/world.h"

namespace tempest::engine {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Angles read back from 0 up to but not including 360: -90 becomes 270, 370 becomes 10 and 360
// becomes 0. One transform serves all cases, so each set must fully replace the one before.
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
  // With false the child keeps its local values and not its world pose, so it jumps along with the
  // parent.
  child->SetParent(parent, false);
  child->transform().SetLocalPosition({1, 1, 0});
  // Scaling (1, 1, 0) by 2 gives (2, 2, 0), the half turn about y makes it (-2, 2, 0), and the
  // parent's position adds 10 to x.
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
  // The two moves have cancelled out and left the position at the origin, so this point shows the
  // rotation alone.
  t.SetEulerAngles({0, 0, 90});
  ExpectNear(t.TransformPoint({1, 0, 0}), {0, 1, 0});
}

TEST(Transform, ReparentingIntoOwnChildIsRefused) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  b->SetParent(a);
  // Accepting this would close a loop of parents. The call changes nothing, and b stays a child of
  // a.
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

// The world pose worked out afresh from the chain of local poses, as a transform without a cache
// would: cached reads must give these exact bits.
struct FreshPose {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
  glm::mat4 matrix;
};

// Recomputes the pose by recursion up to the root. Multiplying the first three columns of the
// rotation matrix by the scale and putting the position in the fourth gives translation times
// rotation times scale.
FreshPose Fresh(const Transform& t) {
  glm::mat4 local = glm::mat4_cast(t.localRotation());
  local[0] *= t.localScale().x;
  local[1] *= t.localScale().y;
  local[2] *= t.localScale().z;
  local[3] = glm::vec4(t.localPosition(), 1.0f);
  if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale(), local};
  const FreshPose up = Fresh(*t.parent());
  glm::vec3 position = t.localPosition();
  // Carries the point up one ancestor at a time: scale, then rotate, then shift. The steps and
  // their order count, because another grouping of the same float arithmetic could differ in the
  // last bits and fail the exact comparison.
  for (const Transform* a = t.parent(); a; a = a->parent())
    position = a->localPosition() + a->localRotation() * (a->localScale() * position);
  return {position, up.rotation * t.localRotation(), up.scale * t.localScale(), up.matrix * local};
}

// Compares without tolerance, so even a rounding difference between a cached and a fresh value
// fails. The text names the changes made so far.
void ExpectFresh(const Transform& t, const std::string& when) {
  const FreshPose f = Fresh(t);
  const std::string what = t.gameObject().name() + " after " + when;
  EXPECT_EQ(t.position(), f.position) << what;
  EXPECT_EQ(t.rotation(), f.rotation) << what;
  EXPECT_EQ(t.lossyScale(), f.scale) << what;
  EXPECT_EQ(t.localToWorldMatrix(), f.matrix) << what;
}

// Six changes give 720 orders, and each runs twice, so 1440 rigs are built.
TEST(Transform, CachedWorldPosesMatchFreshOnesWhateverTheOrderOfChanges) {
  // A chain root/arm/hand beside a second root: every order of moving, turning, scaling,
  // re-parenting both ways and switching off and on, read after every change or only at the end
  // (so some caches go stale twice before a read, and parents and children refresh apart).
  struct Rig {
    // Declared first, as the objects below are created from it.
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* arm = world.CreateObject("arm");
    GameObject* hand = world.CreateObject("hand");
    GameObject* other = world.CreateObject("other");
    Rig() {
      arm->SetParent(root, false);
      hand->SetParent(arm, false);
      arm->transform().SetLocalPosition({1.0f, 0.5f, 0.0f});
      hand->transform().SetLocalPosition({0.25f, -2.0f, 0.0f});
      other->transform().SetPosition({-4.0f, 1.0f, 0.0f});
    }
    std::array<GameObject*, 4> all() const { return {root, arm, hand, other}; }
  };
  using Change = std::function<void(Rig&)>;
  // Each change makes sense in any order because it names its objects directly and assumes nothing
  // about their parents. The two re-parentings cover both modes: the hand asks to keep its world
  // pose, the arm keeps its local one.
  const std::array<std::pair<const char*, Change>, 6> changes{{
      {"root moves", [](Rig& r) { r.root->transform().Translate({0.3f, 1.7f, 0.0f}, Space::World); }},
      {"arm turns", [](Rig& r) { r.arm->transform().Rotate({0.0f, 180.0f, 30.0f}); }},
      {"arm scales", [](Rig& r) { r.arm->transform().SetLocalScale({1.5f, 0.5f, 1.0f}); }},
      {"hand goes to other", [](Rig& r) { r.hand->SetParent(r.other, true); }},
      {"arm becomes a root", [](Rig& r) { r.arm->SetParent(nullptr, false); }},
      {"root switches off, moves, on", [](Rig& r) {
         r.root->SetActive(false);
         // Moves the root while it is inactive, so a cache that ignored changes to inactive
         // objects would give the old position.
         r.root->transform().SetPosition({2.0f, -1.0f, 0.0f});
         r.root->SetActive(true);
       }},
  }};
  std::array<int, changes.size()> order{};
  // next_permutation visits every order only when it starts from the sorted one.
  for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
  do {
    // Reading after each change refreshes the caches every time; reading only at the end lets
    // several changes pile up on a stale cache.
    for (const bool readEachTime : {true, false}) {
      Rig rig;
      std::string done;
      for (int i : order) {
        changes[i].second(rig);
        done += std::string(done.empty() ? "" : ", ") + changes[i].first;
        if (readEachTime)
          for (GameObject* o : rig.all()) ExpectFresh(o->transform(), done);
      }
      for (GameObject* o : rig.all()) ExpectFresh(o->transform(), done);
      // A copy made from the moved tree starts from its own local poses.
      GameObject* copy = rig.world.Instantiate(*rig.root, {5.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0), rig.other);
      // Follows the first child at each level down the copy. If the arm has left the root, the
      // copy is a single object and the walk ends after it.
      for (Transform* t = &copy->transform(); t; t = t->childCount() ? t->GetChild(0) : nullptr)
        ExpectFresh(*t, done + ", then a copy");
      // One wrong order is enough to diagnose; going on could repeat the failure for hundreds of
      // others.
      if (HasFailure()) return;
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace tempest::engine
