/*
 * Checks how layer names, tags and collision pairs become numbers and bits, and how physics
 * components are filled from JSON. The settings tests build a table from code, from hand-made
 * values or from the project file and query it directly. The LayerMask test goes through the
 * static lookups instead, and the component test creates objects by name and lets each one visit
 * the fields it knows.
 */
#include <gtest/gtest.h>

#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/json_field_reader.h"
#include "engine/content/project_settings.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_settings.h"

namespace tempest::engine {
namespace {

TEST(PhysicsSettings, DefaultTableNamesTheGameLayersAndTags) {
  const PhysicsSettings s = PhysicsSettings::Defaults();
  const char* names[] = {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Player",
                         "Enemy", "PlayerUsingSkill", "Teleport", "Ground", "Skill", "Effect"};
  // The position in the array is the expected layer number, so the order of the names matters as
  // much as the spelling.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(s.NameToLayer(names[i]), i) << names[i];
  EXPECT_EQ(s.NameToLayer("Nope"), -1);
  EXPECT_EQ(s.LayerToName(40), "");
  EXPECT_TRUE(s.HasTag("Ground"));
  EXPECT_TRUE(s.HasTag("Player"));
  // From the list above, 5 is Player, 6 is Enemy and 9 is Ground.
  EXPECT_TRUE(s.LayersCollide(5, 9));
  EXPECT_FALSE(s.LayersCollide(5, 6));
  // The same pair seen from Enemy's side: bit 5 is clear in the mask of layer 6, so the ban holds
  // both ways.
  EXPECT_EQ(s.CollisionMask(6) & (1u << 5), 0u);
}

TEST(PhysicsSettings, FromValuesSkipsBadEntriesAndKeepsTheRest) {
  LogRing::SetEcho(false);
  LogRing::Clear();
  // The arguments are layer names by index, pairs that must not collide, tags and gravity. A bad
  // name still uses up its index: the empty one takes 1 and the second Hero takes 3, so Wall lands
  // on 4.
  const PhysicsSettings s = PhysicsSettings::FromValues(
      {"Default", "", "Hero", "Hero", "Wall"}, {{"Hero", "Wall"}, {"Hero", "Ghost"}}, {"Player"},
      {0.0f, -20.0f});
  EXPECT_EQ(s.NameToLayer("Hero"), 2);
  EXPECT_EQ(s.LayerToName(3), "");  // the duplicate stays unnamed
  EXPECT_EQ(s.NameToLayer("Wall"), 4);
  EXPECT_FALSE(s.LayersCollide(2, 4));
  // Only listed pairs are switched off; Hero and Default were not listed, so they still collide.
  EXPECT_TRUE(s.LayersCollide(2, 0));
  // This tag is present although only Player was passed in.
  EXPECT_TRUE(s.HasTag("Untagged"));
  EXPECT_EQ(s.gravity, glm::vec2(0.0f, -20.0f));
  EXPECT_TRUE(LogRing::Contains("'Hero' is used twice"));
  EXPECT_TRUE(LogRing::Contains("no layer named 'Ghost'"));
  LogRing::SetEcho(true);
}

TEST(PhysicsSettings, ShippedProjectFileMatchesTheBuiltInTable) {
  // The code table stands in wherever project.json is not loaded (tests, tools): keep them one.
  const PhysicsSettings shipped = PhysicsSettings::FromProject(AssetCache::Shared().project());
  const PhysicsSettings builtIn = PhysicsSettings::Defaults();
  for (int a = 0; a < PhysicsSettings::kLayerCount; ++a) {
    EXPECT_EQ(shipped.LayerToName(a), builtIn.LayerToName(a)) << a;
    EXPECT_EQ(shipped.CollisionMask(a), builtIn.CollisionMask(a)) << builtIn.LayerToName(a);
  }
  EXPECT_EQ(shipped.tags(), builtIn.tags());
}

TEST(PhysicsSettings, ComponentsLoadFromContentByName) {
  ContentRegistry registry;
  RegisterPhysicsContent(registry);
  auto rb = registry.CreateComponent("Rigidbody2D");
  auto box = registry.CreateComponent("BoxCollider2D");
  ASSERT_TRUE(rb && box && registry.CreateComponent("CircleCollider2D"));
  EXPECT_EQ(*registry.ComponentName(*box), "BoxCollider2D");

  std::vector<ContentError> errors;
  ContentIssues issues("fighter.json", &errors, false);
  ReadContext context;
  context.issues = &issues;
  // One object feeds both components, and each takes the fields it visits. The constraints value 4
  // is read back below as frozen rotation.
  const JsonFieldReader::Json json = JsonFieldReader::Json::parse(
      R"({"bodyType": "Static", "mass": 3, "gravityScale": 0.5, "constraints": 4,
          "size": [1, 2], "offset": [0.25, 0], "isTrigger": true, "wings": 2})");
  JsonFieldReader(json, "", context).Read([&](FieldVisitor& v) { rb->VisitFields(v); });
  JsonFieldReader(json, "", context).Read([&](FieldVisitor& v) { box->VisitFields(v); });
  // The static casts rely on the registry having made exactly the types named above.
  const auto& body = static_cast<Rigidbody2D&>(*rb);
  const auto& shape = static_cast<BoxCollider2D&>(*box);
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Static);
  EXPECT_EQ(body.mass(), 3.0f);
  EXPECT_EQ(body.gravityScale(), 0.5f);
  EXPECT_TRUE(body.freezeRotation());
  EXPECT_EQ(shape.size(), glm::vec2(1, 2));
  EXPECT_EQ(shape.offset(), glm::vec2(0.25f, 0));
  EXPECT_TRUE(shape.isTrigger());
}

TEST(LayerMask, NamesToBitsFromTheProjectTable) {
  LogRing::SetEcho(false);
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 6);
  EXPECT_EQ(LayerMask::LayerToName(7), "PlayerUsingSkill");
  EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy"}), (1 << 5) | (1 << 6));
  // An unknown name adds no bit, so the mask is 32 from Player alone; with Enemy it would be 32 +
  // 64 = 96.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Nope"}), 1 << 5);
  LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::engine
