/*
 * Reads render components from JSON and checks the values, the reported errors and how sprite
 * names turn into sprites. Reader supplies the registry and error list, and JsonFieldReader visits
 * the fields that a component exposes through VisitFields. No sprite library is passed to the
 * reader, yet names resolve against one that is alive at the time, so a test creates its
 * RenderScene or SpriteLibrary before reading.
 */
#include <gtest/gtest.h>

#include "engine/content/content_registry.h"
#include "engine/content/json_field_reader.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_content.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;

// issues and ctx hold pointers to members of this same object, so a Reader must not be copied or
// moved: the copy would still report into the original.
struct Reader {
  std::vector<ContentError> errors;
  ContentIssues issues{"test.json", &errors, false};
  ContentRegistry registry;
  ReadContext ctx;
  Reader() {
    RegisterRenderContent(registry);
    ctx.issues = &issues;
    ctx.registry = &registry;
  }
  void Read(Component& c, const char* json) {
    const auto j = nlohmann::ordered_json::parse(json);
    JsonFieldReader r(j, "", ctx);
    r.Read([&](FieldVisitor& v) { c.VisitFields(v); });
  }
};

TEST(RenderContent, ComponentsReadTheirFieldsByName) {
  RenderScene scene;
  Reader reader;
  ASSERT_NE(reader.registry.CreateComponent("SpriteRenderer"), nullptr);
  ASSERT_NE(reader.registry.CreateComponent("ParticleSystem"), nullptr);

  // Stands alone, outside any GameObject: reading fields needs neither an owner nor a world.
  SpriteRenderer sr;
  reader.Read(sr, R"({"sprite": "test/square", "color": [1, 0.5, 0, 0.25],
                      "flipX": true, "sortingLayerName": "Character", "sortingOrder": 4,
                      "material": "Spine/SkeletonGhost"})");
  EXPECT_EQ(sr.sprite, scene.square);
  EXPECT_EQ(sr.color, Color(1, 0.5f, 0, 0.25f));
  EXPECT_TRUE(sr.flipX);
  EXPECT_EQ(sr.sortingLayerName(), "Character");
  EXPECT_EQ(sr.sortingOrder, 4);
  EXPECT_EQ(sr.sharedMaterial().shader()->kind(), ShaderKind::Ghost);

  ParticleSystem ps;
  reader.Read(ps, R"({"startLifetime": 0.6, "bursts": [{"time": 0, "count": 8}],
                      "startSpeed": {"min": 1, "max": 2}, "simulationSpace": "World"})");
  EXPECT_FLOAT_EQ(ps.startLifetime, 0.6f);
  ASSERT_EQ(ps.bursts.size(), 1u);
  EXPECT_EQ(ps.bursts[0].count, 8);
  EXPECT_FLOAT_EQ(ps.startSpeed.max, 2.0f);
  EXPECT_EQ(ps.simulationSpace, ParticleSimulationSpace::World);
  // The JSON names no sorting layer, so the component's own default stands.
  EXPECT_EQ(ps.sortingLayerName(), "Effect");
  EXPECT_TRUE(reader.errors.empty());
}

TEST(RenderContent, UnknownSpriteNameIsAContentError) {
  RenderScene scene;
  Reader reader;
  SpriteRenderer sr;
  reader.Read(sr, R"({"sprite": "fighter/nobody/idle_0"})");
  // A bad name is collected as an error and does not throw. The sprite is left null.
  ASSERT_EQ(reader.errors.size(), 1u);
  EXPECT_EQ(sr.sprite, nullptr);
}

// The shared asset cache outlives a host and its sprite library: a template read under one
// library is copied under the next, and its copies must show that library's sprites.
TEST(RenderContent, ACopyWokenUnderAnotherLibraryFindsItsSpriteThere) {
  Reader reader;
  const auto px = testing::SolidPixels(4, 4, 255, 255, 255);
  SpriteRenderer srTemplate;
  ParticleSystem psTemplate;
  auto first = std::make_unique<SpriteLibrary>();
  first->Add("test/dot", 4, 4, px.data());
  reader.Read(srTemplate, R"({"sprite": "test/dot"})");
  reader.Read(psTemplate, R"({"sprite": "test/dot"})");
  // Both libraries hold a sprite of the same name but at different addresses, so comparing with
  // dot tells which library a copy uses.
  SpriteLibrary second;
  const Sprite* dot = second.Add("test/dot", 4, 4, px.data());
  // From here the templates' sprite pointers are of no use, and a copy that merely kept them would
  // fail. The name has to be looked up again.
  first.reset();
  World world;
  auto o = std::make_unique<GameObject>("Copy");
  auto* sr = static_cast<SpriteRenderer*>(o->AddComponent(srTemplate.Clone()));
  auto* ps = static_cast<ParticleSystem*>(o->AddComponent(psTemplate.Clone()));
  // No step follows, so the sprites must already be resolved when the object joins the world.
  world.Adopt(std::move(o));
  EXPECT_EQ(sr->sprite, dot);
  EXPECT_EQ(ps->sprite, dot);
  EXPECT_TRUE(reader.errors.empty());
}

}  // namespace
}  // namespace tempest::engine
