// A fighter in a match: the idle player turns toward the enemy the spawner reports, its skill
// slots mark the HUD and the buttons' overlays, and a cast tells the AI and starts the damage
// counter.
#include "game/camera/camera_shaker.h"
#include "game/controls/input_controller.h"
#include "game/controls/skill_control_group.h"
#include "game/match/character_manager.h"
#include "game/match/damage_counter.h"
#include "game/match/game_controller.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

class FighterInMatch : public AiFightTest {
 protected:
  // A solo match controller with stage bounds and a camera shaker, and touch controls that have
  // started.
  GameController* AddMatch() {
    auto o = std::make_unique<engine::GameObject>("Match");
    auto* shaker = o->AddComponent<CameraShaker>();
    auto* gc = o->AddComponent<GameController>();
    gc->minPointX = -8.0f;
    gc->maxPointX = 8.0f;
    gc->cameraShaker = shaker;
    gc->gameModeConfig = &modeConfig;
    auto* pad = o->AddComponent<InputController>();
    pad->hasStart = true;
    world.Adopt(std::move(o));
    match_ = gc;
    pad_ = pad;
    UseArena(*gc, pad);
    return gc;
  }
  // The match's own hand-over: its arena and its camera shake.
  void Enlist(PlayerController& pc) override {
    match_->Enlist(pc);
    if (pc.currentTypeObject == type_object::PLAYER) pc.controls = pad_;
  }

  GameController* match_ = nullptr;
  InputController* pad_ = nullptr;
};

TEST_F(FighterInMatch, AnIdlePlayerTurnsTowardTheEnemy) {
  PlayerController* p = AddPlayer(0.0f, true);
  PlayerController* e = AddEnemy(-3.0f, true);
  auto m = std::make_unique<engine::GameObject>("Characters");
  auto* cm = m->AddComponent<CharacterManager>();
  cm->newPlayerController = p;
  cm->newEnemyController = e;
  world.Adopt(std::move(m));
  AddMatch()->characterManager = cm;
  Settle();
  EXPECT_EQ(p->GetIntDirection(), -1);
  EXPECT_EQ(e->GetIntDirection(), 1);  // the enemy's turning is its AI's work
  e->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(p->GetIntDirection(), 1);  // level counts as to the right
}

TEST_F(FighterInMatch, SlotsMarkTheHudAndTheButtonOverlays) {
  GameController* gc = AddMatch();
  auto hud = std::make_unique<engine::GameObject>("Hud");
  auto* bar = hud->AddComponent<HealthBar>();
  auto* ui = hud->AddComponent<GameUIController>();
  auto* group = hud->AddComponent<SkillControlGroup>();
  ui->playerHealthBar = bar;
  world.Adopt(std::move(hud));
  gc->gameUIController = ui;
  PlayerController* p = AddPlayer();
  // Wired as the spawner and the controls wire a fighter they take on.
  auto spawner = std::make_unique<engine::GameObject>("Spawner");
  auto* cm = spawner->AddComponent<CharacterManager>();
  cm->gameController = gc;
  world.Adopt(std::move(spawner));
  cm->ConnectToMatch(*p);
  pad_->SetPlayer(p);
  Settle();
  Seconds(5.0f);
  EXPECT_NEAR(group->overlayFill(0), 0.5f, 0.01f);
  EXPECT_FALSE(bar->IsSkillReady(1));
  Seconds(5.1f);
  EXPECT_TRUE(bar->IsSkillReady(1));
  EXPECT_FLOAT_EQ(group->overlayFill(2), 0.0f);
  p->UseSkill(1);
  EXPECT_FALSE(bar->IsSkillReady(1));
  EXPECT_FLOAT_EQ(group->overlayFill(0), 1.0f);
}

TEST_F(FighterInMatch, UseSkillCastsAReadySlot) {
  auto counterObject = std::make_unique<engine::GameObject>("Counter");
  auto* counter = counterObject->AddComponent<DamageCounter>();
  world.Adopt(std::move(counterObject));
  PlayerController* e = AddEnemy();
  e->onSkillUsed.Add([counter] { counter->Counting(); });
  int casts = 0;
  e->OnSkill2Success.Add([&] { ++casts; });
  Settle();
  e->UseSkill(2);
  EXPECT_EQ(e->currentState, State::IDLE);  // not ready yet
  Seconds(10.1f);
  e->unGetDamageWhileLying = true;
  e->UseSkill(2);
  EXPECT_EQ(e->currentState, State::SKILL);
  EXPECT_EQ(Playing(*e), "Skill2");
  EXPECT_EQ(e->gameObject().layer(), Layer("PlayerUsingSkill"));
  EXPECT_FLOAT_EQ(e->currentAtkDamage, 20.0f);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  EXPECT_FALSE(e->skillStatus[1]->canUseSkill);
  EXPECT_FLOAT_EQ(e->skillStatus[1]->cooldown, 10.0f);
  EXPECT_TRUE(e->GetComponent<AI>()->isUsingSkill);  // told even while switched off
  EXPECT_TRUE(counter->isCounting);
  EXPECT_EQ(casts, 1);

  e->unShockable = true;
  e->ReturnIdleAfterUseSkill();  // the clip's end
  EXPECT_EQ(e->currentState, State::SKILL);
  Seconds(0.25f);
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_FALSE(e->unShockable);
  EXPECT_EQ(e->gameObject().layer(), Layer("Enemy"));
}

}  // namespace
}  // namespace tempest::game::testing
