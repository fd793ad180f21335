#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_settings.h"

namespace tempest::engine {
namespace {

TEST(PhysicsSettings, DefaultTableNamesTheGameLayersAndTags) {
  const PhysicsSettings s = PhysicsSettings::Defaults();
  const char* names[] = {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Player",
                         "Enemy", "PlayerUsingSkill", "Teleport", "Ground", "Skill", "Effect"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(s.NameToLayer(names[i]), i) << names[i];
  EXPECT_EQ(s.NameToLayer("Nope"), -1);
  EXPECT_EQ(s.LayerToName(40), "");
  EXPECT_TRUE(s.HasTag("Ground"));
  EXPECT_TRUE(s.HasTag("Player"));
  EXPECT_TRUE(s.LayersCollide(5, 9));
  EXPECT_FALSE(s.LayersCollide(5, 6));
  EXPECT_EQ(s.CollisionMask(6) & (1u << 5), 0u);
}

TEST(PhysicsSettings, FromValuesSkipsBadEntriesAndKeepsTheRest) {
  LogRing::SetEcho(false);
  LogRing::Clear();
  const PhysicsSettings s = PhysicsSettings::FromValues(
      {"Default", "", "Hero", "Hero", "Wall"}, {{"Hero", "Wall"}, {"Hero", "Ghost"}}, {"Player"},
      {0.0f, -20.0f});
  EXPECT_EQ(s.NameToLayer("Hero"), 2);
  EXPECT_EQ(s.LayerToName(3), "");  // the duplicate stays unnamed
  EXPECT_EQ(s.NameToLayer("Wall"), 4);
  EXPECT_FALSE(s.LayersCollide(2, 4));
  EXPECT_TRUE(s.LayersCollide(2, 0));
  EXPECT_TRUE(s.HasTag("Untagged"));
  EXPECT_EQ(s.gravity, glm::vec2(0.0f, -20.0f));
  EXPECT_TRUE(LogRing::Contains("'Hero' is used twice"));
  EXPECT_TRUE(LogRing::Contains("no layer named 'Ghost'"));
  LogRing::SetEcho(true);
}

TEST(LayerMask, NamesToBitsFromTheProjectTable) {
  LogRing::SetEcho(false);
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 6);
  EXPECT_EQ(LayerMask::LayerToName(7), "PlayerUsingSkill");
  EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy"}), (1 << 5) | (1 << 6));
  EXPECT_EQ(LayerMask::GetMask({"Player", "Nope"}), 1 << 5);
  LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::engine
