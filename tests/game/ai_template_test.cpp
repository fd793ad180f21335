// The AI as the fighter template carries it: its records resolve, it starts switched off, and
// on the template's own fighter an easy and a hard opponent fight visibly differently.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/anim/anim_content.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_content.h"
#include "engine/content/asset_cache.h"
#include "engine/content/template.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_content.h"
#include "engine/ui/ui_content.h"
#include "game/ai/ai.h"
#include "game/ai/defend_ai.h"
#include "game/fighter/player_controller.h"
#include "game/game_content.h"
#include "tests/support/fight_ground.h"

namespace tempest::game {
namespace {

constexpr const char* kTemplate = "templates/fighters/tarvo.json";

// The asset paths a component's reference fields name, by field name.
struct RefPaths : engine::FieldVisitor {
  std::map<std::string, const engine::Asset*> assets;
  void VisitAssetRef(const char* name, engine::AssetRefBase& ref) override {
    if (name) assets[name] = ref.asset();
  }
};

class AiTemplate : public ::testing::Test {
 protected:
  AiTemplate() : cache(std::string(TEMPEST_SOURCE_DIR) + "/assets", registry) {
    engine::LogRing::SetEcho(false);
    engine::RegisterPhysicsContent(registry);
    engine::RegisterRenderContent(registry);
    engine::RegisterAnimContent(registry);
    engine::RegisterAudioContent(registry);
    engine::RegisterUiContent(registry);
    RegisterGameContent(registry);
  }
  ~AiTemplate() override { engine::LogRing::SetEcho(true); }

  const engine::GameObject* Fighter() {
    const engine::Template* t = dynamic_cast<const engine::Template*>(cache.Load(kTemplate));
    return t ? t->root() : nullptr;
  }

  // The player's fighter stands still while the template's enemy fights it at `level` for
  // `seconds`; the health the player lost.
  float PlayerLossAgainst(BotLevel level, std::uint64_t seed, float seconds) {
    const engine::GameObject* tmpl = Fighter();
    if (!tmpl) return -1.0f;
    auto* settings = cache.Get<GameSettingConfig>("data/settings/game_setting.json");
    settings->botLevel = level;
    engine::World world(seed);
    tempest::testing::SetUpFightGround(world);
    engine::GameObject* po = world.Instantiate(*tmpl, {-2.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 0, 0}));
    engine::GameObject* eo = world.Instantiate(*tmpl, {2.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 180, 0}));
    auto* player = po->GetComponent<PlayerController>();
    auto* enemy = eo->GetComponent<PlayerController>();
    player->currentTypeObject = type_object::PLAYER;
    enemy->currentTypeObject = type_object::ENEMY;
    engine::HeadlessRunner(world).Run(5);  // the ready text would run here
    const float start = player->health->value;
    enemy->GetComponent<AI>()->enemy = player;
    enemy->ActiveAI();
    engine::HeadlessRunner(world).Run(static_cast<int>(seconds * 60.0f));
    return start - player->health->value;
  }

  engine::ContentRegistry registry;
  engine::AssetCache cache;
};

TEST_F(AiTemplate, TheFighterCarriesAnAiSwitchedOffWithEveryDifficultyRecord) {
  const engine::GameObject* tmpl = Fighter();
  ASSERT_NE(tmpl, nullptr);
  AI* ai = tmpl->GetComponent<AI>();
  DefendAI* defend = tmpl->GetComponent<DefendAI>();
  ASSERT_TRUE(ai && defend);
  EXPECT_FALSE(ai->enabled());
  EXPECT_FALSE(defend->enabled());
  EXPECT_GT(defend->defendLength, 0.0f);
  RefPaths refs;
  ai->VisitFields(refs);
  EXPECT_EQ(refs.assets["easyAIInfo"], cache.Load(AIInfo::kEasyPath));
  EXPECT_EQ(refs.assets["normalAIInfo"], cache.Load(AIInfo::kNormalPath));
  EXPECT_EQ(refs.assets["hardAIInfo"], cache.Load(AIInfo::kHardPath));
  EXPECT_NE(refs.assets["easyAIInfo"], nullptr);
  EXPECT_NE(refs.assets["gameSettingConfig"], nullptr);
}

TEST_F(AiTemplate, AHardOpponentHurtsAStandingPlayerMoreThanAnEasyOne) {
  float easy = 0.0f, hard = 0.0f;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    easy += PlayerLossAgainst(BotLevel::EASY, seed, 15.0f);
    hard += PlayerLossAgainst(BotLevel::HARD, seed, 15.0f);
  }
  EXPECT_GT(easy, 0.0f);  // even the easy opponent fights
  EXPECT_GT(hard, easy);
}

// A jumping or casting fighter moves to the "PlayerUsingSkill" layer: the AI's view still sees
// it, or its skill attack could never wait for an airborne target.
TEST_F(AiTemplate, TheViewSeesATargetThatJumpsOrCasts) {
  const engine::GameObject* tmpl = Fighter();
  ASSERT_NE(tmpl, nullptr);
  engine::World world(1);
  tempest::testing::SetUpFightGround(world);
  engine::GameObject* po = world.Instantiate(*tmpl, {-1.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 0, 0}));
  engine::GameObject* eo = world.Instantiate(*tmpl, {1.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 180, 0}));
  auto* player = po->GetComponent<PlayerController>();
  eo->GetComponent<PlayerController>()->currentTypeObject = type_object::ENEMY;
  player->currentTypeObject = type_object::PLAYER;
  engine::HeadlessRunner(world).Run(5);
  AI* ai = eo->GetComponent<AI>();
  ASSERT_TRUE(AI::IsHitPlayer(ai->CastView(4.0f)));  // standing
  player->ChangeToInvisibleLayer();                  // as a jump or a skill does
  ASSERT_EQ(po->layer(), engine::LayerMask::NameToLayer("PlayerUsingSkill"));
  EXPECT_TRUE(AI::IsHitPlayer(ai->CastView(4.0f)));
}

}  // namespace
}  // namespace tempest::game
