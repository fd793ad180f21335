/*
 * Checks how scenes replace each other, stack and unload, and when a requested load takes effect.
 * The fixture registers builder functions under scene names; loading a scene runs its builder, and
 * its objects wake after that. The tests then look objects up by name and read the counters on
 * them to see what survived and how often it woke.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {
namespace {

class Counter : public ComponentOf<Counter> {
 public:
  static constexpr const char* kTypeName = "Counter";
  int value = 0;
  int wakes = 0;
  void Awake() override { ++wakes; }
};

// Asks for a load in the middle of a frame and notes whether the new scene's object can already be
// found.
struct Loader : ComponentOf<Loader> {
  static constexpr const char* kTypeName = "Loader";
  // Starts as true so that the test fails if Update never runs.
  bool sawArenaInSameFrame = true;
  void Update() override {
    world()->scenes().LoadScene("Fight");
    sawArenaInSameFrame = world()->Find("Arena") != nullptr;
  }
};

struct SceneTest : ::testing::Test {
  World world;
  void SetUp() override {
    // Positions in this list are the build indexes: "Menu" is 0 and "Fight" is 1.
    world.scenes().SetBuildList({"Menu", "Fight"});
    world.scenes().RegisterScene("Menu", [](World& w, Scene&) {
      w.CreateObject("MenuRoot")->AddComponent<Counter>();
    });
    world.scenes().RegisterScene("Fight", [](World& w, Scene&) {
      GameObject* root = w.CreateObject("Arena");
      auto* c = root->AddComponent<Counter>();
      c->value = 7;  // set before waking: scene objects wake once the scene is built
    });
  }
};

TEST_F(SceneTest, SurvivingObjectKeepsItsStateAcrossAReplacingLoad) {
  world.scenes().LoadScene("Menu");
  GameObject* keeper = world.CreateObject("Keeper");
  keeper->AddComponent<Counter>()->value = 42;
  world.DontDestroyOnLoad(keeper);
  // A Ref reads as none once its object is destroyed, so it can be tested after the load, where a
  // raw pointer would dangle.
  Ref<GameObject> menuRoot = world.Find("MenuRoot");
  ASSERT_TRUE(menuRoot);

  world.scenes().LoadScene(1);  // "Fight" by build position
  EXPECT_FALSE(menuRoot);
  ASSERT_NE(world.Find("Keeper"), nullptr);
  EXPECT_EQ(world.Find("Keeper")->GetComponent<Counter>()->value, 42);
  EXPECT_EQ(world.scenes().activeScene()->name(), "Fight");
  // Exactly one wake: the objects of a scene must not wake both when added and when the build is
  // done.
  EXPECT_EQ(world.Find("Arena")->GetComponent<Counter>()->wakes, 1);
}

// Survives loads from its own wake, as the persistence manager does.
struct Survivor : ComponentOf<Survivor> {
  static constexpr const char* kTypeName = "Survivor";
  void Awake() override { world()->DontDestroyOnLoad(&gameObject()); }
};

TEST_F(SceneTest, ARootThatLeavesTheSceneOnWakeLetsTheNextOnesWake) {
  // "Boot" is registered but not on the build list; loading it by name works all the same.
  world.scenes().RegisterScene("Boot", [](World& w, Scene&) {
    // This first root moves itself out of the scene while the scene's roots are being woken. The
    // two after it must still wake once each, neither skipped nor woken again.
    w.CreateObject("Store")->AddComponent<Survivor>();
    w.CreateObject("MenuCanvas")->AddComponent<Counter>();
    w.CreateObject("MenuMusic")->AddComponent<Counter>();
  });
  world.scenes().LoadScene("Boot");
  EXPECT_EQ(world.Find("MenuCanvas")->GetComponent<Counter>()->wakes, 1);
  EXPECT_EQ(world.Find("MenuMusic")->GetComponent<Counter>()->wakes, 1);
}

TEST_F(SceneTest, AdditiveLoadThenUnload) {
  world.scenes().LoadScene("Menu");
  world.scenes().LoadScene("Fight", LoadSceneMode::Additive);
  EXPECT_NE(world.Find("MenuRoot"), nullptr);
  EXPECT_NE(world.Find("Arena"), nullptr);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(world.scenes().activeScene()->name(), "Menu");
  world.scenes().UnloadScene("Fight");
  EXPECT_EQ(world.Find("Arena"), nullptr);
  EXPECT_NE(world.Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, LoadAskedDuringAFrameTakesEffectAtItsEnd) {
  world.scenes().LoadScene("Menu");
  // The loader has to outlive the replacing load it asks for, as the test reads its field
  // afterwards.
  world.DontDestroyOnLoad(world.CreateObject("loader"));
  auto* loader = world.Find("loader")->AddComponent<Loader>();
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(loader->sawArenaInSameFrame);
  EXPECT_NE(world.Find("Arena"), nullptr);
}

TEST_F(SceneTest, AsyncLoadReportsProgressOverFrames) {
  auto load = world.scenes().LoadSceneAsync("Fight");
  ASSERT_TRUE(load);
  std::vector<float> progress;
  while (!load->isDone) {
    world.Step(1.0f / 60.0f);
    progress.push_back(load->progress);
  }
  // Comparing the whole list also fixes the number of frames: half done after the first step,
  // finished after the second.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_NE(world.Find("Arena"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  world.scenes().LoadScene("Menu");
  LogRing::Clear();
  world.scenes().LoadScene("Nowhere");
  // Index 9 lies past the two entries of the build list. Both failed requests leave the current
  // scene loaded.
  world.scenes().LoadScene(9);
  EXPECT_TRUE(LogRing::Contains("'Nowhere'"));
  EXPECT_TRUE(LogRing::Contains("build index 9"));
  EXPECT_NE(world.Find("MenuRoot"), nullptr);
}

}  // namespace
}  // namespace tempest::engine
