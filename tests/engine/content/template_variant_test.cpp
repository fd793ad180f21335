// Template variants: a template built as a copy of a base template with the overrides scene
// instances use, and the errors a broken chain of bases gives.
#include <gtest/gtest.h>

#include "engine/content/asset_cache.h"
#include "engine/core/log.h"
#include "tests/engine/content/sample_types.h"
#include "tests/engine/content/temp_content.h"

namespace tempest::engine {
namespace {

using content_test::SampleAsset;
using content_test::SampleBuddy;
using content_test::SampleMode;
using content_test::SampleMover;

// The order of the layers matters: "Player" stands at index 5, the number the first test expects
// from the copy's layer().
constexpr const char* kVariantProject = R"({"type": "ProjectSettings",
  "layers": ["Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Player", "Enemy"],
  "tags": ["Untagged", "Player", "Ground"]})";

// Two movers of one type make a variant's entries match by position within that type, not by type
// alone. The paths cross the tree both ways, root to hand and hand to root, so a copy has
// references to rewire in each direction.
constexpr const char* kBase = R"({"type": "Template", "root": {
  "name": "Fighter", "tag": "Player", "layer": "Player",
  "components": [
    {"type": "SampleMover", "speed": 3, "mode": "Run", "target": "Fighter/Body/Hand", "config": "data/a.json"},
    {"type": "SampleMover", "speed": 5}],
  "children": [{"name": "Body", "children": [
    {"name": "Hand", "transform": {"position": [0.5, 0, 0]},
     "components": [{"type": "SampleBuddy", "mover": "Fighter"}]}]}]}})";

// Each test gets a new registry and a new folder holding the project file, two assets and the base
// template. A test adds its own variant files and only then builds a cache over the folder.
class TemplateVariant : public ::testing::Test {
 protected:
  void SetUp() override {
    // The echo switch is static and would outlast the test, so TearDown turns it back on.
    LogRing::SetEcho(false);
    content_test::RegisterSampleTypes(registry);
    files.Write("project.json", kVariantProject);
    files.Write("data/a.json", R"({"type": "SampleAsset", "speed": 2})");
    files.Write("data/b.json", R"({"type": "SampleAsset", "speed": 4})");
    files.Write("templates/base.json", kBase);
  }
  void TearDown() override { LogRing::SetEcho(true); }

  // The tests index this list by the order of the component entries in the JSON: 0 is the mover
  // with speed 3 in the base, 1 the one with speed 5.
  std::vector<SampleMover*> Movers(const GameObject& o) {
    std::vector<SampleMover*> movers;
    o.GetComponents(movers);
    return movers;
  }

  ContentRegistry registry;
  content_test::TempContent files;
};

// Follows values through the chain base, heavy, heavier. The first mover keeps speed 3 from the
// base, takes its config from heavy and its mode from heavier; the second only has its speed
// changed, from 5 to 2.5.
TEST_F(TemplateVariant, OverridesWhatItNamesAndKeepsTheRestOfItsBase) {
  // The second mover entry overrides the base's second mover; the child override reaches the
  // hand; a new child and a new component type join the copy.
  files.Write("templates/heavy.json", R"({"type": "Template", "base": "templates/base.json", "root": {
    "name": "Heavy", "transform": {"scale": [1.2, 1.2, 1]},
    "components": [{"type": "SampleMover", "config": "data/b.json"}, {"type": "SampleMover", "speed": 2.5}],
    "overrides": [{"path": "Body/Hand", "tag": "Ground", "transform": {"position": [0.7, 0, 0]}}],
    "children": [{"name": "Aura"}]}})");
  // A variant of a variant keeps both layers of changes.
  files.Write("templates/heavier.json", R"({"type": "Template", "base": "templates/heavy.json", "root": {
    "components": [{"type": "SampleMover", "mode": "Fly"}]}})");
  AssetCache cache(files.root(), registry);
  World world;
  // The end of the chain is asked for first, so heavy and base have to be loaded on its behalf
  // rather than found already loaded by the test.
  const Template* heavier = cache.Get<Template>("templates/heavier.json");
  const Template* heavy = cache.Get<Template>("templates/heavy.json");
  // Stops the test here on a failed load, since the loop below dereferences both roots.
  ASSERT_TRUE(heavy && heavier && heavy->root() && heavier->root());
  EXPECT_TRUE(cache.errors().empty()) << cache.errors().front().ToString();

  // Both variants pass the same checks because heavier changes nothing but a mode, which is
  // compared after the loop.
  for (const Template* t : {heavy, heavier}) {
    SCOPED_TRACE(t->path());
    GameObject* copy = world.Instantiate(*t->root(), {1, 0, 0}, glm::quat(1, 0, 0, 0));
    // heavier.json gives no name, so for it this one comes from the template in the middle of the
    // chain.
    EXPECT_EQ(copy->name(), "Heavy");
    EXPECT_EQ(copy->tag(), "Player");  // kept
    EXPECT_EQ(copy->layer(), 5);       // kept
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 1.2f);
    const std::vector<SampleMover*> movers = Movers(*copy);
    ASSERT_EQ(movers.size(), 2u);
    EXPECT_EQ(movers[0]->speed, 3.0f);  // not named: the base's value
    // Comparing pointers, not speeds, shows that the reference and the cache share one asset
    // object for the path.
    EXPECT_EQ(movers[0]->config.get(), cache.Get<SampleAsset>("data/b.json"));
    EXPECT_EQ(movers[1]->speed, 2.5f);
    GameObject* hand = copy->FindChild("Body")->FindChild("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->tag(), "Ground");
    // The override's local x of 0.7 replaces the base's 0.5, the root's scale of 1.2 stretches it
    // to 0.84, and the copy stands at x = 1, which gives 1.84.
    EXPECT_NEAR(hand->transform().position().x, 1.0f + 0.7f * 1.2f, 1e-5f);
    // The base's own references are wired into this copy.
    EXPECT_EQ(movers[0]->target.get(), hand);
    // The base wrote this path as "Fighter", yet the reference still finds the root's first mover
    // although the variant renamed the root to "Heavy".
    EXPECT_EQ(hand->GetComponent<SampleBuddy>()->mover.get(), movers[0]);
    EXPECT_NE(copy->FindChild("Aura"), nullptr);
  }
  // These read the templates themselves: Run comes down from the base through heavy, while Fly
  // must not leak back from heavier into heavy.
  EXPECT_EQ(Movers(*heavy->root())[0]->mode, SampleMode::Run);
  EXPECT_EQ(Movers(*heavier->root())[0]->mode, SampleMode::Fly);

  // The base is untouched by its variants.
  const Template* base = cache.Get<Template>("templates/base.json");
  ASSERT_TRUE(base && base->root());
  EXPECT_EQ(base->root()->name(), "Fighter");
  EXPECT_EQ(Movers(*base->root())[1]->speed, 5.0f);
  EXPECT_EQ(Movers(*base->root())[0]->config.get(), cache.Get<SampleAsset>("data/a.json"));
  // The base names no tag for the hand, so "Untagged" shows that heavy's "Ground" was put on a
  // copy.
  EXPECT_EQ(base->root()->FindChild("Body")->FindChild("Hand")->tag(), "Untagged");
  EXPECT_EQ(base->root()->FindChild("Aura"), nullptr);
}

// Each case loads one faulty variant and expects exactly one error, placed by file and JSON
// pointer, along with a template that can still be instantiated.
TEST_F(TemplateVariant, BrokenBasesAreErrorsWithFileAndPointer) {
  struct Case {
    const char* name;
    // Path and text of the files this case adds to the common ones.
    std::vector<std::pair<const char*, const char*>> files;
    const char* load;
    // Not always the file that was asked for: in the loop through two files, a.json is loaded but
    // the error belongs to b.json, whose base closes the loop.
    const char* errorFile;
    const char* pointer;
    // A part of the message, looked for with find, so the text around it may change freely.
    const char* says;
  };
  const Case cases[] = {
      {"missing base",
       {{"templates/v.json", R"({"type": "Template", "base": "templates/gone.json", "root": {"name": "V"}})"}},
       "templates/v.json", "templates/v.json", "/base", "no Template file at templates/gone.json"},
      {"its own base",
       {{"templates/v.json", R"({"type": "Template", "base": "templates/v.json", "root": {"name": "V"}})"}},
       "templates/v.json", "templates/v.json", "/base",
       "the chain of bases loops: templates/v.json -> templates/v.json"},
      {"a loop through two files",
       {{"templates/a.json", R"({"type": "Template", "base": "templates/b.json", "root": {"name": "A"}})"},
        {"templates/b.json", R"({"type": "Template", "base": "templates/a.json", "root": {"name": "B"}})"}},
       "templates/a.json", "templates/b.json", "/base",
       "the chain of bases loops: templates/a.json -> templates/b.json -> templates/a.json"},
      {"a base of another type",
       {{"templates/v.json", R"({"type": "Template", "base": "data/a.json"})"}},
       "templates/v.json", "templates/v.json", "/base", "expected a Template, but data/a.json holds a SampleAsset"},
      {"a base that is no path",
       {{"templates/v.json", R"({"type": "Template", "base": 3, "root": {"name": "V"}})"}},
       "templates/v.json", "templates/v.json", "/base", "expected the path of a template file"},
      {"overrides that are no object",
       {{"templates/v.json", R"({"type": "Template", "base": "templates/base.json", "root": [1]})"}},
       "templates/v.json", "templates/v.json", "/root", "expected the variant's overrides as an object"},
      {"an override of a child the base lacks",
       {{"templates/v.json", R"({"type": "Template", "base": "templates/base.json", "root": {
          "overrides": [{"path": "Body/Elbow", "tag": "Ground"}]}})"}},
       "templates/v.json", "templates/v.json", "/root/overrides/0/path", "no object named \"Elbow\" under \"Body\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder and a cache per case keep files and errors from piling up, which the count of one
    // error below depends on. Only the registry is shared with the fixture.
    content_test::TempContent root;
    root.Write("project.json", kVariantProject);
    root.Write("data/a.json", R"({"type": "SampleAsset", "speed": 2})");
    root.Write("templates/base.json", kBase);
    for (const auto& [path, text] : c.files) root.Write(path, text);
    AssetCache cache(root.root(), registry);
    World world;
    // The broken variant still loads as an object, so whoever creates it gets something.
    const Template* t = cache.Get<Template>(c.load);
    ASSERT_TRUE(t && t->root());
    EXPECT_NE(world.Instantiate(*t->root(), {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    // One fault gives one error, even where a loop runs through several files.
    ASSERT_EQ(cache.errors().size(), 1u) << cache.errors().back().ToString();
    const ContentError& e = cache.errors().front();
    EXPECT_EQ(e.file, c.errorFile);
    EXPECT_EQ(e.pointer, c.pointer);
    EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
    EXPECT_TRUE(cache.pending().empty());
  }
}

}  // namespace
}  // namespace tempest::engine
