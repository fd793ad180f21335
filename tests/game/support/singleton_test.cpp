// The single-instance bases: who registers, what a duplicate removes, what survives a scene
// load, and that a destroyed instance reads as none.
#include "game/support/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/support/dont_destroy_onload.h"
#include "game/support/fast_singleton.h"

namespace tempest::game {
namespace {

// Counts only the wakes that get past the duplicate check, so a removed copy keeps wakes at 0.
class Keeper : public engine::ComponentOf<Keeper, Singleton<Keeper>> {
 public:
  static constexpr const char* kTypeName = "Keeper";
  int wakes = 0;
  void Awake() override {
    // The base call comes first because it settles which object is the instance, and IsSingleton
    // below relies on that.
    Singleton::Awake();
    if (!IsSingleton()) return;
    ++wakes;
  }
};

class Helper : public engine::ComponentOf<Helper, FastSingleton<Helper>> {
 public:
  static constexpr const char* kTypeName = "Helper";
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
  }
  template <class T>
  T* Add(const char* name, bool dontDestroy = false) {
    // The object is built outside the world so that isDontDestroy is already set when Adopt wakes
    // the component.
    auto object = std::make_unique<engine::GameObject>(name);
    auto* c = object->AddComponent<T>();
    // A component type without this field still compiles; the dontDestroy argument is then
    // ignored.
    if constexpr (requires { c->isDontDestroy; }) c->isDontDestroy = dontDestroy;
    world.Adopt(std::move(object));
    return c;
  }
  void Frame() { world.Step(1.0f / 60.0f); }
  engine::World world;
};

TEST_F(SingletonTest, TheFirstToWakeIsTheInstanceAndACopyRemovesItsWholeObject) {
  Keeper* first = Add<Keeper>("First");
  Keeper* copy = Add<Keeper>("Copy");
  EXPECT_EQ(Singleton<Keeper>::instance(), first);
  EXPECT_TRUE(engine::LogRing::Contains("Singleton Keeper is already exists."));
  EXPECT_EQ(copy->wakes, 0) << "a duplicate stops right after the check";
  // The copy is read before this frame, because the frame removes its object and leaves the
  // pointer dangling.
  Frame();
  EXPECT_EQ(world.Find("Copy"), nullptr);
  EXPECT_EQ(first->wakes, 1);
}

TEST_F(SingletonTest, ASurvivorStaysTheInstanceAcrossALoadAndADestroyedOneReadsAsNone) {
  world.scenes().RegisterScene("Menu", [](engine::World&, engine::Scene&) {});
  world.scenes().RegisterScene("Fight", [](engine::World&, engine::Scene&) {});
  world.scenes().LoadScene("Menu");
  Frame();
  Keeper* survivor = Add<Keeper>("Survivor", /*dontDestroy=*/true);
  Add<DontDestroyOnload>("Lamp");
  world.CreateObject("Plain");  // goes with its scene
  world.scenes().LoadScene("Fight");
  Frame();
  EXPECT_NE(world.Find("Lamp"), nullptr);
  EXPECT_EQ(world.Find("Plain"), nullptr);
  // The copy carries the flag too: surviving scene loads does not protect a duplicate from
  // removal.
  Keeper* copy = Add<Keeper>("Copy", true);
  Frame();
  EXPECT_EQ(Singleton<Keeper>::instance(), survivor);
  EXPECT_EQ(world.Find("Copy"), nullptr);
  (void)copy;
  world.Destroy(&survivor->gameObject());
  Frame();
  EXPECT_EQ(Singleton<Keeper>::instance(), nullptr) << "never creates one";
  // With the old instance gone the place is free again, so the next one to wake takes it instead
  // of being treated as a copy.
  Keeper* next = Add<Keeper>("Next");
  EXPECT_EQ(Singleton<Keeper>::instance(), next);
}

TEST_F(SingletonTest, FastSingletonMakesOneOnDemandAndACopyRemovesOnlyItself) {
  // No Helper exists yet, so this call makes one on an object named after the type; the second
  // call below must return the same one.
  Helper* made = FastSingleton<Helper>::instanceSafe();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "Helper");
  EXPECT_EQ(FastSingleton<Helper>::instanceSafe(), made);
  Helper* copy = Add<Helper>("Other");
  Frame();
  EXPECT_NE(world.Find("Other"), nullptr) << "its object stays";
  // Unlike a duplicate Keeper, which takes its whole object along, only the component is gone
  // here.
  EXPECT_EQ(world.Find("Other")->GetComponent<Helper>(), nullptr);
  EXPECT_EQ(FastSingleton<Helper>::instance.get(), made);
  (void)copy;
  world.Destroy(&made->gameObject());
  Frame();
  EXPECT_FALSE(FastSingleton<Helper>::instance);
}

}  // namespace
}  // namespace tempest::game
