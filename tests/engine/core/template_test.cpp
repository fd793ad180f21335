/*
 * Checks that instantiating a template gives an independent copy whose inner references point into
 * the copy itself. Templates here are plain object trees held by a unique_ptr outside the world.
 * Recorders on their objects write to a journal, which shows that the tree stays silent until a
 * copy of it wakes in the world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/hook_recorder.h"

namespace tempest::engine {
namespace {

using testing::HookRecorder;
using testing::Journal;

class Linked : public ComponentOf<Linked> {
 public:
  static constexpr const char* kTypeName = "Linked";
  int hp = 10;
  Ref<GameObject> hand;    // inside the same tree
  Ref<GameObject> outside;  // elsewhere
  // Taken in Awake, so it shows whether the copy was already placed when its hooks ran.
  glm::vec3 positionAtWake{0.0f};
  void Awake() override { positionAtWake = transform().position(); }
};

// Builds a tree that the caller owns; the journal and the outside object are only borrowed. One
// reference points to a child and one out of the tree, so a copy has to treat them differently.
std::unique_ptr<GameObject> MakeFighterTemplate(Journal* j, GameObject* outside) {
  auto root = std::make_unique<GameObject>("Fighter");
  root->SetTag("Player");
  root->SetLayer(8);
  root->AddComponent<HookRecorder>(j, "root");
  GameObject* hand = root->AddChild(std::make_unique<GameObject>("Hand"));
  hand->transform().SetLocalPosition({0.5f, 1.0f, 0.0f});
  hand->AddComponent<HookRecorder>(j, "hand");
  auto* link = root->AddComponent<Linked>();
  link->hand = hand;
  link->outside = outside;
  return root;
}

TEST(Template, CopyIsIndependentAndWiredIntoItself) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* outside = world.CreateObject("Stage");
  auto tmpl = MakeFighterTemplate(&j, outside);
  EXPECT_TRUE(j.lines.empty());  // templates never wake

  // The half turn about y takes the hand's local x from 0.5 to -0.5, so with the copy at x = 3 the
  // hand ends up at 2.5.
  GameObject* copy = world.Instantiate(*tmpl, {3, 0, 0}, Transform::FromEuler({0, 180, 0}));
  // Woken before the call returned, parents before children.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"root.Awake", "root.OnEnable", "hand.Awake", "hand.OnEnable"}));
  auto* link = copy->GetComponent<Linked>();
  EXPECT_EQ(link->hand.get(), copy->FindChild("Hand"));
  // Nothing in the copied tree stands for this object, so the reference keeps its original target.
  EXPECT_EQ(link->outside.get(), outside);
  EXPECT_EQ(link->positionAtWake, glm::vec3(3, 0, 0));
  EXPECT_EQ(copy->tag(), "Player");
  EXPECT_EQ(copy->layer(), 8);
  // The hand's local offset turns with the copy.
  EXPECT_NEAR(copy->FindChild("Hand")->transform().position().x, 2.5f, 1e-5f);

  // Changes the first copy, then reads the template and a second copy to show that neither shares
  // state with it.
  link->hp = 1;
  copy->FindChild("Hand")->SetName("Changed");
  EXPECT_EQ(tmpl->GetComponent<Linked>()->hp, 10);
  EXPECT_NE(tmpl->FindChild("Hand"), nullptr);
  GameObject* second = world.Instantiate(*tmpl, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(second->GetComponent<Linked>()->hp, 10);
  EXPECT_EQ(second->GetComponent<Linked>()->hand.get(), second->FindChild("Hand"));
}

TEST(Template, InactiveTemplateCopyWakesWhenActivated) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  auto tmpl = std::make_unique<GameObject>("Effect");
  tmpl->AddComponent<HookRecorder>(&j, "fx");
  // The copy takes over the inactive state, which puts off Awake as well as OnEnable until
  // SetActive(true).
  tmpl->SetActive(false);
  GameObject* copy = world.Instantiate(*tmpl);
  EXPECT_TRUE(j.lines.empty());
  copy->SetActive(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"fx.Awake", "fx.OnEnable"}));
}

}  // namespace
}  // namespace tempest::engine
