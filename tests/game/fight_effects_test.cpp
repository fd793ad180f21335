// The fight's effects as shipped: the effect files pass the content check, the fight scene's
// helper shows its sparks where blows land, and the close-up sweeps the speed lines in and out
// on real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/content_check.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/engine_host.h"
#include "engine/platform/user_paths.h"
#include "game/camera/camera_focus.h"
#include "game/data/game_mod_data.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/game_content.h"
#include "game/match/character_manager.h"
#include "game/match/fight_launcher.h"
#include "tests/game/shipped_fight.h"

namespace tempest::game {
namespace {

class FightEffects : public testing::ShippedFightTest {
 protected:
  void SetUp() override {
    ShippedFightTest::SetUp();
    Ticks(2);
    const CharacterHolder* holder = CharacterManager::instance->characterHolder.get();
    ASSERT_TRUE(holder);
    player = CharacterHolder::At(holder->players, 0);
    enemy = CharacterHolder::At(holder->enemies, 0);
    ASSERT_TRUE(player && enemy);
  }
  // The effect copies showing now, by name.
  static std::vector<std::string> Showing() {
    std::vector<std::string> names;
    for (engine::Component* c : host_->world().components())
      if (auto* p = dynamic_cast<PooledEffect*>(c); p && p->gameObject().activeInHierarchy())
        names.push_back(p->gameObject().name());
    return names;
  }

  PlayerController* player = nullptr;
  PlayerController* enemy = nullptr;
};

TEST_F(FightEffects, TheEffectFilesPassTheContentCheck) {
  std::vector<std::string> ours;
  for (const engine::ContentError& e : engine::CheckContent(engine::AssetsRoot()))
    if (e.file.starts_with("templates/effects/") || e.file.starts_with("clips/effects/")) ours.push_back(e.ToString());
  EXPECT_TRUE(ours.empty()) << ::testing::PrintToString(ours);
}

TEST_F(FightEffects, LandedBlowsSparkOnTheFightersBody) {
  player->transform().SetPosition({0.0f, 0.0f, 0.0f});
  enemy->transform().SetPosition({0.8f, 0.0f, 0.0f});
  Ticks(1);
  ASSERT_TRUE(SpecialEffectsHelper::Instance);
  EXPECT_TRUE(Showing().empty());
  player->CastAttack(0);  // a combo blow: a spark near the target
  ASSERT_EQ(Showing().size(), 1u);
  EXPECT_EQ(Showing()[0].rfind("HitSpark", 0), 0u) << Showing()[0];
  player->CastLastHit();  // the finishing blow: a spark on the body
  EXPECT_EQ(Showing().size(), 2u);
  Ticks(60);
  EXPECT_TRUE(Showing().empty());  // each ended itself
}

TEST_F(FightEffects, TheCloseUpSweepsTheSpeedLinesInAndOutOnRealTime) {
  CameraFocus* focus = CameraFocus::Instance.get();
  ASSERT_TRUE(focus);
  engine::GameObject* lines = focus->speedLine.get();
  ASSERT_TRUE(lines);
  EXPECT_FALSE(lines->activeSelf());
  auto* animator = lines->GetComponent<engine::Animator>();
  host_->world().time().timeScale = 0.0f;  // as the special skill's freeze holds it
  focus->ChangeToFocus(&player->transform());
  EXPECT_TRUE(lines->activeSelf());
  EXPECT_EQ(animator->GetCurrentStateName(), "SpeedLine_Start");
  Ticks(30);
  EXPECT_EQ(animator->GetCurrentStateName(), "SpeedLine_Rush");
  focus->ChangeToNormal();
  EXPECT_EQ(animator->GetCurrentStateName(), "SpeedLine_End");
  Ticks(20);
  EXPECT_FALSE(lines->activeSelf());  // the end clip switched it off
  host_->world().time().timeScale = 1.0f;
}

}  // namespace
}  // namespace tempest::game
