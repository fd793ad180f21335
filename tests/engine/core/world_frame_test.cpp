#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/hook_recorder.h"

namespace tempest::engine {
namespace {

using testing::HookRecorder;
using testing::Journal;
using Lines = std::vector<std::string>;

TEST(WorldFrame, HooksRunInFrameOrder) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* a = world.CreateObject("a");
  a->AddComponent<HookRecorder>(&j, "a");
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable"}));  // waking is immediate
  j.lines.clear();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  j.lines.clear();
  a->SetActive(false);
  a->SetActive(true);
  world.Destroy(a);
  EXPECT_EQ(j.lines, (Lines{"a.OnDisable", "a.OnEnable"}));
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines.back(), "a.OnDestroy");
}

// A component made during another's per-frame hook gets its first-frame hook before its
// first per-frame hook, and neither in the frame it was made.
class Spawner : public ComponentOf<Spawner> {
 public:
  static constexpr const char* kTypeName = "Spawner";
  explicit Spawner(Journal* j) : journal(j) {}
  Journal* journal;
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    world()->CreateObject("child")->AddComponent<HookRecorder>(journal, "child");
  }
};

TEST(WorldFrame, ComponentMadeMidFrameStartsBeforeItsFirstUpdate) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  world.CreateObject("spawner")->AddComponent<Spawner>(&j);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"child.Awake", "child.OnEnable"}));
  j.lines.clear();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"}));
}

// Switches an object on from its first-frame hook.
class Switcher : public ComponentOf<Switcher> {
 public:
  static constexpr const char* kTypeName = "Switcher";
  explicit Switcher(GameObject* target) : target(target) {}
  GameObject* target;
  void Start() override { target->SetActive(true); }
};

TEST(WorldFrame, AFirstFrameHookWaitsWhileSwitchedOffAndRunsOnceOnAgain) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* a = world.CreateObject("a");
  HookRecorder* recorder = a->AddComponent<HookRecorder>(&j, "a");
  a->SetActive(false);
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  a->SetActive(true);
  recorder->SetEnabled(false);
  world.Step(1.0f / 60.0f);
  j.lines.clear();
  recorder->SetEnabled(true);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  // Switched on by a first-frame hook later in the same pass: it starts before its first update.
  GameObject* b = world.CreateObject("b");
  b->AddComponent<HookRecorder>(&j, "b");
  b->SetActive(false);
  world.Step(1.0f / 60.0f);
  world.CreateObject("switcher")->AddComponent<Switcher>(b);
  j.lines.clear();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"b.OnEnable", "a.FixedUpdate", "b.Start", "a.Update", "b.Update",
                            "a.LateUpdate", "b.LateUpdate"}));
}

// On its first update, switches one object on and another off.
class Toggler : public ComponentOf<Toggler> {
 public:
  static constexpr const char* kTypeName = "Toggler";
  std::vector<GameObject*> on, off;
  void Update() override {
    for (GameObject* o : on) o->SetActive(true);
    for (GameObject* o : off) o->SetActive(false);
    on.clear();
    off.clear();
  }
};

// The frame calls each hook in creation order on what is switched on when its turn comes: an
// object switched on mid-pass behind the caller waits for the next pass, one ahead of it is
// reached, and one switched off ahead of it is skipped, however long it slept before.
TEST(WorldFrame, SwitchingMidPassKeepsCreationOrder) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* behind = world.CreateObject("behind");
  behind->AddComponent<HookRecorder>(&j, "behind");
  Toggler* toggler = world.CreateObject("toggler")->AddComponent<Toggler>();
  GameObject* leaving = world.CreateObject("leaving");
  leaving->AddComponent<HookRecorder>(&j, "leaving");
  GameObject* coming = world.CreateObject("coming");
  coming->AddComponent<HookRecorder>(&j, "coming");
  world.Step(1.0f / 60.0f);  // all started
  behind->SetActive(false);
  coming->SetActive(false);
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  toggler->on = {behind, coming};
  toggler->off = {leaving};
  j.lines.clear();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"leaving.FixedUpdate", "behind.OnEnable", "coming.OnEnable",
                            "leaving.OnDisable", "coming.Update", "behind.LateUpdate",
                            "coming.LateUpdate"}));
  j.lines.clear();
  leaving->SetActive(true);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(j.lines, (Lines{"leaving.OnEnable", "behind.FixedUpdate", "leaving.FixedUpdate",
                            "coming.FixedUpdate", "behind.Update", "leaving.Update", "coming.Update",
                            "behind.LateUpdate", "leaving.LateUpdate", "coming.LateUpdate"}));
}

TEST(WorldFrame, FixedStepsFollowTheTimeScale) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  world.CreateObject("a")->AddComponent<HookRecorder>(&j, "a");
  auto fixedSteps = [&](int ticks) {
    j.lines.clear();
    for (int i = 0; i < ticks; ++i) world.Step(1.0f / 60.0f);
    return std::count(j.lines.begin(), j.lines.end(), "a.FixedUpdate");
  };
  EXPECT_EQ(fixedSteps(60), 60);
  world.time().timeScale = 0.05f;
  EXPECT_EQ(fixedSteps(20), 1);
  EXPECT_EQ(fixedSteps(40), 2);
  world.time().timeScale = 0.0f;
  EXPECT_EQ(fixedSteps(30), 0);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 0.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f / 60.0f);
}

TEST(WorldFrame, RealFrameTimeIsCapped) {
  World world;
  world.Step(2.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.1f);
  EXPECT_NEAR(world.time().time, 0.1, 1e-6);
}

TEST(WorldFrame, DestructionWaitsForTheEndOfTheFrame) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* victim = world.CreateObject("victim");
  victim->AddComponent<HookRecorder>(&j, "victim");
  Ref<GameObject> ref = victim;
  world.Destroy(victim);
  EXPECT_TRUE(ref);  // still there until the frame ends
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(j.lines.back(), "victim.OnDestroy");
  EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "victim.Update"), 1);
}

TEST(WorldFrame, DestroyAfterADelayUsesScaledTime) {
  World world;
  Ref<GameObject> ref = world.CreateObject("late");
  world.Destroy(ref.get(), 0.5f);
  for (int i = 0; i < 29; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(ref);
  world.time().timeScale = 0.0f;
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(ref);
  world.time().timeScale = 1.0f;
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(ref);
}

TEST(WorldFrame, DelayedCallsCanBeCancelledByName) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  auto* c = world.CreateObject("a")->AddComponent<HookRecorder>(&j, "a");
  int fired = 0;
  c->Invoke("Hit", 0.1f, [&] { ++fired; });
  c->Invoke("Miss", 0.1f, [&] { fired += 100; });
  EXPECT_TRUE(c->IsInvoking("Miss"));
  c->CancelInvoke("Miss");
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(c->IsInvoking("Hit"));
}

TEST(WorldFrame, FindsTheFirstActiveComponentOfAType) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* a = world.CreateObject("a");
  auto* first = a->AddComponent<HookRecorder>(&j, "a");
  auto* second = world.CreateObject("b")->AddComponent<HookRecorder>(&j, "b");
  EXPECT_EQ(world.FindObjectOfType<HookRecorder>(), first);
  a->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<HookRecorder>(), second);
  EXPECT_EQ(world.Find("b"), &second->gameObject());
  EXPECT_EQ(world.Find("a"), nullptr);
}

// GetComponent remembers its answers; each change to the object's components shows in the
// next one, including a remembered "none" and more types asked than it has room for.
TEST(WorldFrame, GetComponentAnswersFollowComponentsComingAndGoing) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* o = world.CreateObject("o");
  EXPECT_EQ(o->GetComponent<HookRecorder>(), nullptr);
  auto* first = o->AddComponent<HookRecorder>(&j, "first");
  EXPECT_EQ(o->GetComponent<HookRecorder>(), first);
  EXPECT_EQ(o->GetComponent<Component>(), first);
  auto* toggler = o->AddComponent<Toggler>();
  EXPECT_EQ(o->GetComponent<Toggler>(), toggler);
  world.Destroy(first);  // passed over at once, removed at the end of the frame
  EXPECT_EQ(o->GetComponent<HookRecorder>(), nullptr);
  EXPECT_EQ(o->GetComponent<Component>(), toggler);
  world.Step(1.0f / 60.0f);
  auto* second = o->AddComponent<HookRecorder>(&j, "second");
  EXPECT_EQ(o->GetComponent<HookRecorder>(), second);
  // Asking after more types than are remembered still answers right.
  EXPECT_EQ(o->GetComponent<Spawner>(), nullptr);
  EXPECT_EQ(o->GetComponent<Switcher>(), nullptr);
  EXPECT_EQ(o->GetComponent<Object>(), toggler);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(o->GetComponent<const HookRecorder>(), second);
    EXPECT_EQ(o->GetComponent<const Toggler>(), toggler);
    EXPECT_EQ(o->GetComponent<const Spawner>(), nullptr);
    EXPECT_EQ(o->GetComponent<const Switcher>(), nullptr);
    EXPECT_EQ(o->GetComponent<HookRecorder>(), second);
    EXPECT_EQ(o->GetComponent<Toggler>(), toggler);
  }
  world.Destroy(o);
  world.Step(1.0f / 60.0f);
}

}  // namespace
}  // namespace tempest::engine
