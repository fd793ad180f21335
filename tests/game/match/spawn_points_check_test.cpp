// The content check on the fight scene's spawner: the player spawns at entry 0 and the enemy at
// entry 1, so a scene with fewer than two spawn points fails the check at its pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_check.h"
#include "engine/content/content_registry.h"
#include "engine/core/log.h"
#include "game/match/character_manager.h"
#include "tests/engine/content/temp_content.h"

namespace tempest::game {
namespace {

std::string FightScene(const char* spawnPoints) {
  return std::string(R"({"type": "Scene", "objects": [{"name": "Characters",
    "components": [{"type": "CharacterManager", "spawnPoint": )") +
         spawnPoints + R"(}],
    "children": [{"name": "PlayerSpawn"}, {"name": "EnemySpawn"}]}]})";
}

TEST(SpawnPointsCheck, AFightSceneNeedsTwoSpawnPoints) {
  engine::LogRing::SetEcho(false);
  engine::ContentRegistry registry;
  registry.RegisterComponent<CharacterManager>();
  const struct {
    const char* spawnPoints;
    bool fails;
  } cases[] = {
      {R"(["Characters/PlayerSpawn", "Characters/EnemySpawn"])", false},
      {R"(["Characters/PlayerSpawn"])", true},
      {"[]", true},
  };
  for (const auto& c : cases) {
    engine::content_test::TempContent content;
    content.Write("scenes/fight.json", FightScene(c.spawnPoints));
    const auto errors = engine::CheckContent(content.root(), nullptr, registry);
    if (!c.fails) {
      EXPECT_TRUE(errors.empty()) << c.spawnPoints << ": " << errors.front().ToString();
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.spawnPoints;
    EXPECT_EQ(errors[0].file, "scenes/fight.json");
    EXPECT_EQ(errors[0].pointer, "/objects/0/components/0/spawnPoint");
    EXPECT_NE(errors[0].message.find("at least 2 spawn points"), std::string::npos) << errors[0].message;
  }
  engine::LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::game
