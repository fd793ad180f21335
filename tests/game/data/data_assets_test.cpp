/*
 * Checks copies made into cached selection slots, the contents of the shipped data files, and a
 * shared value carried across scenes. An AssetCache hands out one object per path, so a write
 * through one holder is seen by the others and lasts as long as that cache. The registry has to
 * know the data types before a cache loads them; SetUp adds the game's own, and the scene test
 * adds its component before loading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/asset_cache.h"
#include "engine/content/content_check.h"
#include "engine/content/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/asset_paths.h"
#include "game/data/character_list_config.h"
#include "game/data/data_registration.h"
#include "game/data/game_event.h"
#include "game/data/game_setting_config.h"
#include "game/data/reward_info.h"
#include "game/data/shared_values.h"
#include "tests/engine/content/temp_content.h"

namespace tempest::game {
namespace {

// The files are read from the source tree, through a directory macro that has to be defined as a
// string when this is compiled.
std::string ShippedAssets() { return std::string(TEMPEST_SOURCE_DIR) + "/assets"; }

class DataAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRing::SetEcho(false);
    RegisterDataTypes(registry);
  }
  // The echo setting is shared by the whole process, so it is switched back on for whatever tests
  // run next.
  void TearDown() override { engine::LogRing::SetEcho(true); }
  // Google Test builds a new fixture for each test, so a type that one test adds, such as
  // ValueHolder, stays out of the others.
  engine::ContentRegistry registry;
};

TEST_F(DataAssets, CloneCopiesEveryFieldAndStaysIndependent) {
  engine::AssetCache cache(ShippedAssets(), registry);
  CharacterData source;
  source.selectScreenIcon.name = "portrait_zhorel";
  source.characterPrefab.SetPath("templates/fighters/zhorel.json", nullptr);
  source.price = 60;
  source.priceType = PriceType::DIAMON;
  source.name = "Zhorel";
  source.displayName = "Zhorel the Undying Storm";
  CharacterData* slot = cache.Get<CharacterData>(asset_paths::kSelectedPlayer);
  ASSERT_NE(slot, nullptr);
  slot->Clone(source);
  EXPECT_EQ(slot->selectScreenIcon, source.selectScreenIcon);
  EXPECT_EQ(slot->characterPrefab.path(), source.characterPrefab.path());
  EXPECT_EQ(slot->price, 60);
  EXPECT_EQ(slot->priceType, PriceType::DIAMON);
  EXPECT_EQ(slot->name, "Zhorel");
  EXPECT_EQ(slot->displayName, source.displayName);
  // Each side is changed after the copy, the source's name and the slot's price, and the other
  // side must keep what it had.
  source.name = "Changed";
  slot->price = 1;
  EXPECT_EQ(slot->name, "Zhorel");
  EXPECT_EQ(source.price, 60);
  // Every holder of the slot sees the copy.
  EXPECT_EQ(cache.Get<CharacterData>(asset_paths::kSelectedPlayer)->name, "Zhorel");

  StageData stage;
  stage.sprite.name = "stage_moonlit_shrine";
  StageData* selected = cache.Get<StageData>(asset_paths::kSelectedStage);
  selected->Clone(stage);
  stage.sprite.name = "other";
  EXPECT_EQ(selected->sprite.name, "stage_moonlit_shrine");
}

TEST_F(DataAssets, ShippedDataHoldsTheGamesCharactersStagesAndRewards) {
  engine::AssetCache cache(ShippedAssets(), registry);
  const auto* characters = cache.Get<CharacterListConfig>(asset_paths::kCharacterList);
  ASSERT_NE(characters, nullptr);
  ASSERT_EQ(characters->listCharacter.size(), 10u);
  std::vector<std::string> ids;
  for (const auto& c : characters->listCharacter) {
    // Stops with the path if the reference finds no asset, since the next line dereferences it.
    ASSERT_TRUE(c) << c.path();
    ids.push_back(c->name);
    EXPECT_FALSE(c->displayName.empty());
    EXPECT_FALSE(c->selectScreenIcon.empty());
    EXPECT_FALSE(c->characterPrefab.empty());
  }
  EXPECT_EQ(ids.front(), "Tarvo");
  for (const char* id : {"Tarvo", "Semrik", "Ormund", "Bruzek", "Quillan"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;

  const auto* stages = cache.Get<StageListConfig>(asset_paths::kStageList);
  ASSERT_NE(stages, nullptr);
  EXPECT_EQ(stages->listStage.size(), 4u);
  const auto* days = cache.Get<ListDailyRewardInfo>(asset_paths::kDailyRewards);
  ASSERT_NE(days, nullptr);
  ASSERT_EQ(days->listRewards.size(), 7u);
  for (const RewardInfo& r : days->listRewards) {
    // The id is looked up for character rewards alone, and it has to match one of the names
    // collected from the character list.
    if (r.rewardType == RewardType::CHARACTER) {
      EXPECT_NE(std::find(ids.begin(), ids.end(), r.characterId), ids.end()) << r.characterId;
    }
  }
  for (const char* spin : asset_paths::kSpinRewards) EXPECT_NE(cache.Get<SpinRewardConfig>(spin), nullptr);
  const auto* settings = cache.Get<GameSettingConfig>(asset_paths::kGameSetting);
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->isSoundOn);
  EXPECT_EQ(settings->botLevel, BotLevel::EASY);
  for (const char* v : {asset_paths::kPlayerHealth, asset_paths::kEnemyHealth, asset_paths::kMaxHealth,
                        asset_paths::kPlayerStamina, asset_paths::kEnemyStamina, asset_paths::kMaxStamina,
                        asset_paths::kFastMoveStaminaConsume})
    EXPECT_NE(cache.Get<FloatValue>(v), nullptr) << v;
  EXPECT_EQ(cache.Get<IntValue>(asset_paths::kDayReward)->value, 1);
  EXPECT_NE(cache.Get<GameEvent>(asset_paths::kOnGameSceneLoadedEvent), nullptr);
  EXPECT_NE(cache.Get<CharacterData>(asset_paths::kSelectedEnemy), nullptr);
}

TEST_F(DataAssets, ShippedDataAndProjectHaveNoErrors) {
  std::vector<engine::ContentError> pending;
  // Findings put in `pending` are not checked here; the returned errors are what can fail the
  // test.
  const auto errors = engine::CheckContent(ShippedAssets(), &pending, registry);
  // This module's files; the rest (templates, scenes, other modules' data) are checked by the
  // program's own --check-content run, with every module's types registered.
  const char* const ours[] = {"data/characters/", "data/fighters/", "data/stages/", "data/settings/",
                              "data/values/",     "data/rewards/",  "data/selection/", "data/events/"};
  for (const engine::ContentError& e : errors) {
    // A file is matched by its leading folder: an error in a file under data/stages/ fails the
    // test, while one under scenes/ is passed over.
    const bool mine = e.file == "project.json" ||
                      std::any_of(std::begin(ours), std::end(ours), [&](const char* f) { return e.file.starts_with(f); });
    EXPECT_FALSE(mine) << e.ToString();
  }
}

// Holds a shared value in a scene; the test reads and writes it through the component.
class ValueHolder : public engine::ComponentOf<ValueHolder> {
 public:
  static constexpr const char* kTypeName = "ValueHolder";
  engine::AssetRef<FloatValue> health;
  // The key has to be the one the scene files below use, just as `kTypeName` has to match their
  // component type.
  void VisitFields(engine::FieldVisitor& v) override { v.Field("health", health); }
};

TEST_F(DataAssets, SharedValueSurvivesASceneChangeButNotARestart) {
  registry.RegisterComponent<ValueHolder>();
  engine::content_test::TempContent files;
  files.Write("data/hp.json", R"({"type": "FloatValue", "value": 100})");
  for (const char* scene : {"first", "second"})
    files.Write(std::string("scenes/") + scene + ".json",
                R"({"type": "Scene", "objects": [{"name": "Bar", "components": [{"type": "ValueHolder", "health": "data/hp.json"}]}]})");
  {
    // The cache is declared before the world, so at the closing brace the world goes first and its
    // components do not outlive the values they refer to. The end of the block plays the end of a
    // run.
    engine::AssetCache cache(files.root(), registry);
    engine::World world;
    engine::RegisterContentScenes(world, cache);
    world.scenes().LoadScene("first");
    FloatValue* first = world.Find("Bar")->GetComponent<ValueHolder>()->health.get();
    ASSERT_NE(first, nullptr);
    first->value = 42.0f;
    world.scenes().LoadScene("second");
    FloatValue* second = world.Find("Bar")->GetComponent<ValueHolder>()->health.get();
    // Both scenes name the same path, so the second Bar gets the object already in the cache, with
    // 42 in it, rather than a new one at 100.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->value, 42.0f);
    EXPECT_EQ(cache.Get<FloatValue>("data/hp.json"), first);
  }
  // The 42 was written to the object in memory and not to the file, so a new cache over the same
  // files loads 100 again.
  engine::AssetCache nextRun(files.root(), registry);
  EXPECT_EQ(nextRun.Get<FloatValue>("data/hp.json")->value, 100.0f);
}

}  // namespace
}  // namespace tempest::game
