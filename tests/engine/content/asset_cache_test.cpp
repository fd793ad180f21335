/*
 * Writes a small content folder to disk and loads it through AssetCache, then follows the results
 * into a World. The cache turns each path into one shared object; templates are copied from it
 * into the world and scenes are built from those copies plus their overrides. The tests check that
 * references land on the right copy, that reloads start afresh and that problems gather in
 * cache.errors(). Each cache works on the fixture's registry, which has to hold the sample types
 * before anything is loaded.
 */
#include <gtest/gtest.h>

#include "engine/content/asset_cache.h"
#include "engine/content/content_callback.h"
#include "engine/content/operations.h"
#include "engine/content/project_settings.h"
#include "engine/content/scene_loader.h"
#include "engine/core/log.h"
#include "tests/engine/content/sample_types.h"
#include "tests/engine/content/temp_content.h"

namespace tempest::engine {
namespace {

using content_test::SampleAsset;
using content_test::SampleBuddy;
using content_test::SampleMover;

// A layer's index is its place in the list, so Player is 5 and Enemy is 6, which the tests use as
// plain numbers.
constexpr const char* kProject = R"({"type": "ProjectSettings", "buildScenes": ["arena"],
  "layers": ["Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Player", "Enemy"],
  "ignoredCollisions": [["Player", "Player"]], "tags": ["Untagged", "Player", "Ground"],
  "sortingLayers": ["Background", "Default", "UI"]})";

// The references run both ways: the first mover points down to Hand by a path that starts at the
// root's name, and Hand's SampleBuddy points back up to the root. Wiring them needs the whole tree
// to exist.
constexpr const char* kFighter = R"({"type": "Template", "root": {
  "name": "Fighter", "tag": "Player", "layer": "Player", "transform": {"position": [1, 2]},
  "components": [
    {"type": "SampleMover", "speed": 3, "target": "Fighter/Body/Hand", "config": "data/a.json"},
    {"type": "SampleMover", "enabled": false, "speed": 5}],
  "children": [{"name": "Body", "children": [
    {"name": "Hand", "transform": {"position": [0.5, 0, 0]},
     "components": [{"type": "SampleBuddy", "mover": "Fighter"}]}]}]}})";

// Gives each test a fresh registry and folder. Tests add their own scene files before they load
// them.
class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    content_test::RegisterSampleTypes(registry);
    files.Write("project.json", kProject);
    // The two data files name each other, so loading either one meets itself again; the cache has
    // to end that circle.
    files.Write("data/a.json", R"({"type": "SampleAsset", "speed": 2, "next": "data/b.json"})");
    files.Write("data/b.json", R"({"type": "SampleAsset", "speed": 4, "next": "data/a.json"})");
    files.Write("templates/fighter.json", kFighter);
  }
  void TearDown() override { LogRing::SetEcho(true); }

  ContentRegistry registry;
  content_test::TempContent files;
};

TEST_F(ContentFixture, OneSharedObjectPerFileNeverWrittenBack) {
  {
    AssetCache cache(files.root(), registry);
    SampleAsset* a = cache.Get<SampleAsset>("data/a.json");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, cache.Get<SampleAsset>("data/a.json"));
    // Assets that reference each other meet the same objects.
    ASSERT_NE(a->next.get(), nullptr);
    // Following next twice leads back to the same object, which shows that the circle closed
    // without a second copy.
    EXPECT_EQ(a->next->next.get(), a);
    EXPECT_EQ(a->next.get(), cache.Get<SampleAsset>("data/b.json"));
    // The change is made through one pointer and seen through another lookup, because both are the
    // same object.
    a->speed = 99.0f;
    EXPECT_EQ(cache.Get<SampleAsset>("data/a.json")->speed, 99.0f);
    // Asked before the refused lookups below, so it speaks for the good loads alone.
    EXPECT_TRUE(cache.errors().empty());
    // Paths have one spelling and stay under the root.
    EXPECT_EQ(cache.Get<SampleAsset>("data/../data/a.json"), nullptr);
    EXPECT_EQ(cache.Get<SampleAsset>("/data/a.json"), nullptr);
    EXPECT_EQ(cache.Get<SampleAsset>("templates/fighter.json"), nullptr);  // another type
  }
  AssetCache nextRun(files.root(), registry);
  // A new cache reads the file again and finds 2, so the 99 lived only in the first cache's
  // memory.
  EXPECT_EQ(nextRun.Get<SampleAsset>("data/a.json")->speed, 2.0f);
}

TEST_F(ContentFixture, ProjectSettingsGiveLayersTagsAndTheCollisionMatrix) {
  AssetCache cache(files.root(), registry);
  const ProjectSettings& p = cache.project();
  EXPECT_EQ(p.LayerIndex("Player"), 5);
  EXPECT_EQ(p.LayerName(6), "Enemy");
  // The pair ["Player", "Player"] switches off collisions within layer 5 and leaves 5 against 6
  // on.
  EXPECT_FALSE(p.LayersCollide(5, 5));
  EXPECT_TRUE(p.LayersCollide(5, 6));
  // The "and" narrows Player's mask to the two named layers; Player drops out because it ignores
  // itself, so Enemy alone is left.
  EXPECT_EQ(p.CollisionMask(5) & p.LayerMask({"Player", "Enemy"}), p.LayerMask({"Enemy"}));
  EXPECT_TRUE(p.HasTag("Ground"));
  EXPECT_EQ(p.SortingLayerOrder("UI"), 2);
  EXPECT_EQ(p.SortingLayerOrder("Nope"), -1);
  // Without a project file the engine's own names stand.
  content_test::TempContent empty;
  AssetCache bare(empty.root(), registry);
  EXPECT_EQ(bare.project().LayerIndex("IgnoreRaycast"), 2);
  EXPECT_TRUE(bare.project().HasTag("Untagged"));
}

TEST_F(ContentFixture, TemplateCopiesAreWiredIntoThemselves) {
  AssetCache cache(files.root(), registry);
  World world;
  TemplateRef ref = cache.Get<Template>("templates/fighter.json");
  ASSERT_TRUE(ref);
  // The position given here takes the place of the template root's own [1, 2]. Hand sits 0.5
  // further along, so its world x is 3 + 0.5 = 3.5; adding the template's 1 as well would give
  // 4.5.
  GameObject* copy = InstantiateTemplate(world, ref, {3, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(cache.errors().empty());
  EXPECT_EQ(copy->name(), "Fighter");
  EXPECT_EQ(copy->tag(), "Player");
  EXPECT_EQ(copy->layer(), 5);
  GameObject* hand = copy->FindChild("Body")->FindChild("Hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_NEAR(hand->transform().position().x, 3.5f, 1e-5f);
  std::vector<SampleMover*> movers;
  copy->GetComponents(movers);
  ASSERT_EQ(movers.size(), 2u);
  EXPECT_EQ(movers[0]->target.get(), hand);  // the copy's hand, not the template's
  // Objects are copied with the template but assets are not: the copy's config is the cache's own
  // object.
  EXPECT_EQ(movers[0]->config.get(), cache.Get<SampleAsset>("data/a.json"));
  // GetComponents also returns disabled components, which is why two movers were found.
  EXPECT_FALSE(movers[1]->enabled());
  EXPECT_EQ(movers[1]->speed, 5.0f);
  // The file names only the object "Fighter"; the field's type picks the component, and of the two
  // movers the first is taken.
  EXPECT_EQ(hand->GetComponent<SampleBuddy>()->mover.get(), movers[0]);
}

TEST_F(ContentFixture, SceneInstancesTakeOverridesAndReferenceEachOther) {
  // Component entries are matched to the template's by type and order, so the second SampleMover
  // entry enables the second mover. An override path starts below the instance's root
  // ("Body/Hand"), while a reference starts at a scene root ("P1/Body/Hand").
  files.Write("scenes/arena.json", R"({"type": "Scene", "objects": [
    {"template": "templates/fighter.json", "name": "P1", "transform": {"position": [-2, 0]},
     "components": [{"type": "SampleMover", "speed": 7}, {"type": "SampleMover", "enabled": true}],
     "overrides": [{"path": "Body/Hand", "tag": "Ground", "components": [{"type": "SampleBuddy", "mover": "Referee"}]}],
     "children": [{"name": "Aura"}]},
    {"name": "Referee", "components": [{"type": "SampleMover", "target": "P1/Body/Hand"}]}]})");
  AssetCache cache(files.root(), registry);
  World world;
  RegisterContentScenes(world, cache);
  // The list comes from buildScenes in the project file, and index 0 in LoadScene below refers to
  // it.
  EXPECT_EQ(world.scenes().buildList(), std::vector<std::string>{"arena"});
  for (int load = 0; load < 2; ++load) {  // a reload builds fresh objects, wired again
    SCOPED_TRACE(load);
    world.scenes().LoadScene(0);
    GameObject* p1 = world.Find("P1");
    GameObject* referee = world.Find("Referee");
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(referee, nullptr);
    EXPECT_TRUE(p1->activeInHierarchy());
    EXPECT_EQ(p1->transform().position(), glm::vec3(-2, 0, 0));
    std::vector<SampleMover*> movers;
    p1->GetComponents(movers);
    ASSERT_EQ(movers.size(), 2u);
    EXPECT_EQ(movers[0]->speed, 7.0f);  // overridden
    EXPECT_EQ(movers[0]->mode, content_test::SampleMode::Walk);  // kept from the template
    EXPECT_TRUE(movers[1]->enabled());
    GameObject* hand = p1->FindChild("Body")->FindChild("Hand");
    EXPECT_EQ(hand->tag(), "Ground");
    // Hand refers to Referee, which stands later in the file, and Referee refers back to Hand.
    // Both can only resolve once every object of the scene is built.
    EXPECT_EQ(hand->GetComponent<SampleBuddy>()->mover.get(), referee->GetComponent<SampleMover>());
    EXPECT_EQ(referee->GetComponent<SampleMover>()->target.get(), hand);
    EXPECT_NE(p1->FindChild("Aura"), nullptr);
  }
  EXPECT_TRUE(cache.errors().empty());
}

TEST_F(ContentFixture, TreeChecksSeeEachBuiltFileOnce) {
  int seen = 0;
  // The check runs on the root of a built tree. Nothing in the fighter answers Jump, so each run
  // also leaves one error, and the error list shows which files were checked.
  registry.AddTreeCheck([&](const GameObject& root, ContentIssues& issues) {
    ++seen;
    if (!AnswersOperation(root, "Jump")) issues.Add("", root.name() + " cannot Jump");
  });
  files.Write("scenes/arena.json", R"({"type": "Scene", "objects": [{"template": "templates/fighter.json"}]})");
  AssetCache cache(files.root(), registry);
  World world;
  RegisterContentScenes(world, cache);
  world.scenes().LoadScene("arena");
  // The second load and the direct Get below build on files already checked, so neither may raise
  // the count or repeat an error.
  world.scenes().LoadScene("arena");
  cache.Get<Template>("templates/fighter.json");
  EXPECT_EQ(seen, 2);  // the template once, the scene's root once
  ASSERT_EQ(cache.errors().size(), 2u);
  // The template's error comes first because the scene needs the template built before its own
  // tree can be checked.
  EXPECT_EQ(cache.errors()[0].file, "templates/fighter.json");
  EXPECT_EQ(cache.errors()[1].file, "scenes/arena.json");
}

TEST_F(ContentFixture, OperationsAndCallbacksReachComponentsByName) {
  AssetCache cache(files.root(), registry);
  World world;
  GameObject* copy = InstantiateTemplate(world, cache.Get<Template>("templates/fighter.json"), {0, 0, 0},
                                         glm::quat(1, 0, 0, 0));
  std::vector<SampleMover*> movers;
  copy->GetComponents(movers);
  // The result is the number of components that answered: two movers, one of them disabled, gives
  // 1.
  EXPECT_EQ(SendOperation(*copy, "Hit"), 1);  // the disabled mover does not answer
  EXPECT_EQ(movers[0]->hits, 1);
  EXPECT_TRUE(AnswersOperation(*copy, "Hit"));
  EXPECT_FALSE(AnswersOperation(*copy, "Miss"));
  ASSERT_EQ(ListOperations(*movers[0]).size(), 1u);

  ContentCallback call{copy, "Hit"};
  // The same callback twice in the list runs twice, taking hits from 1 to 3.
  InvokeAll({call, call});
  EXPECT_EQ(movers[0]->hits, 3);
  // Emptied first, so the line found below can only come from the Miss call.
  LogRing::Clear();
  ContentCallback{copy, "Miss"}.Invoke();
  EXPECT_TRUE(LogRing::Contains("answers Miss"));
  world.Destroy(copy);
  // The world steps once after Destroy, so that the callback is tried with its object gone.
  world.Step(1.0f / 60.0f);
  call.Invoke();  // the target is gone: a log line, nothing else
  EXPECT_TRUE(LogRing::Contains("no target"));
}

}  // namespace
}  // namespace tempest::engine
