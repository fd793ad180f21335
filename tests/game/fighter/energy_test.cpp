// Energy and skill slots: stamina drains and regain, charging, the teleport start and move,
// cooldowns (faster while charging) and UseSkill.
#include "game/audio/sound_manager.h"
#include "game/controls/skill_control_group.h"
#include "game/match/character_manager.h"
#include "game/match/damage_counter.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "game/skills/teleport_script.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class Energy : public FightTest {};

TEST_F(Energy, DefendingDrainsThePlayersStaminaUntilItDropsToIdle) {
  AddMatch();
  PlayerController* p = AddPlayer(-2.0f);
  PlayerController* e = AddEnemy(2.0f);
  PlayerController* autoFighter = AddFighter({type_object::PLAYER, 4.0f, true, "Auto"});
  autoFighter->autoController = true;
  Settle();
  playerStamina.value = 3.0f;
  enemyStamina.value = 3.0f;
  for (PlayerController* f : {p, e, autoFighter}) f->ChangeToDefend();
  Seconds(2.9f);
  EXPECT_EQ(p->currentState, State::DEFEND);
  Seconds(0.15f);
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_LE(playerStamina.value, 0.0f);
  EXPECT_FLOAT_EQ(enemyStamina.value, 3.0f);  // the computer's fighter defends for free
  EXPECT_EQ(autoFighter->currentState, State::DEFEND);
}

TEST_F(Energy, StaminaReturnsInEveryStateButDefendCappedAtMax) {
  PlayerController* p = AddPlayer();
  p->recoverDefendSpeed = 2.0f;
  Settle();
  playerStamina.value = 4.0f;
  p->ChangeToCharge();
  Seconds(1.0f);
  EXPECT_NEAR(playerStamina.value, 6.0f, 0.05f);  // charging gives no bonus
  p->ChangeToIdle();
  Seconds(5.0f);
  EXPECT_FLOAT_EQ(playerStamina.value, 10.0f);
  EXPECT_FLOAT_EQ(p->GetPercentStamina(), 1.0f);
}

TEST_F(Energy, RunningDrainsStaminaAndStopsWhenItIsGone) {
  PlayerController* p = AddPlayer();
  Settle();
  playerStamina.value = 0.5f;
  p->ChangeToFastMoveRight();
  Seconds(0.45f);
  EXPECT_EQ(p->currentState, State::FAST_MOVING);
  const float x = X(*p);
  Seconds(0.1f);
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_GT(X(*p), x);
}

TEST_F(Energy, ChargingAndItsRefusals) {
  auto sound = std::make_unique<engine::GameObject>("Sound");
  auto* sm = sound->AddComponent<SoundManager>();
  world.Adopt(std::move(sound));
  PlayerController* p = AddPlayer();
  Settle();
  p->ChangeToCharge();
  EXPECT_EQ(p->currentState, State::CHARGE);
  EXPECT_TRUE(p->IsCharging());
  EXPECT_EQ(Playing(*p), "Charge");
  EXPECT_EQ(sm->lastSound(), "aura");
  p->UnCharge();
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_EQ(Playing(*p), "Idle");
  p->UnCharge();  // only a charging fighter stops charging
  p->currentState = State::ATTACKING;
  p->Charge();  // the gate refuses
  EXPECT_EQ(p->currentState, State::ATTACKING);
  p->currentState = State::IDLE;
  playerHealth.value = 0.0f;
  p->ChangeToCharge();
  EXPECT_EQ(p->currentState, State::IDLE);
}

TEST_F(Energy, TeleportNeedsMoreThan2Point5AndTheMoveLeaves0Point6) {
  AddMatch(-5.0f, 5.0f);
  PlayerController* p = AddPlayer(0.0f);
  auto* teleport = p->gameObject().AddComponent<TeleportScript>();
  teleport->maxRange = 3.0f;
  int teleports = 0;
  p->OnTeleportSuccess.Add([&] { ++teleports; });
  Settle();
  playerStamina.value = 2.5f;
  p->ChangeToTeleport();
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_FALSE(p->CanTeleport());
  playerStamina.value = 2.6f;
  p->ChangeToCharge();
  p->ChangeToTeleport();  // a charger stops charging first
  EXPECT_EQ(p->currentState, State::TELEPORTING);
  EXPECT_EQ(Playing(*p), "Teleport");
  EXPECT_EQ(p->gameObject().layer(), Layer("Teleport"));
  EXPECT_EQ(teleports, 1);
  teleport->TeleportToEnemy();  // the clip's event
  EXPECT_NEAR(playerStamina.value, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(X(*p), 3.0f);
  EXPECT_TRUE(p->isTeleporting);
  p->ProcessMoveLeft();  // refused, but the stick turns a teleporting fighter
  EXPECT_EQ(p->GetIntDirection(), -1);
  p->ChangeToIdle();  // the clip's end
  EXPECT_FALSE(p->isTeleporting);
  EXPECT_EQ(p->gameObject().layer(), Layer("Player"));
}

TEST_F(Energy, ATeleportStopsAtTheStageBoundAndIsChargedThereToo) {
  AddMatch(-5.0f, 5.0f);
  PlayerController* p = AddPlayer(4.5f);
  auto* teleport = p->gameObject().AddComponent<TeleportScript>();
  teleport->maxRange = 3.0f;
  Settle();
  teleport->TeleportToEnemy();
  EXPECT_FLOAT_EQ(X(*p), 5.0f);
  teleport->TeleportToEnemy();
  EXPECT_FLOAT_EQ(X(*p), 5.0f);
  EXPECT_FLOAT_EQ(playerStamina.value, 6.0f);
  EXPECT_FLOAT_EQ(p->transform().position().z, 0.0f);
}

TEST_F(Energy, ATeleportIsRefusedInTheAir) {
  PlayerController* p = AddPlayer();
  Settle();
  p->Jump();
  p->ChangeToTeleport();
  EXPECT_EQ(p->currentState, State::IDLE);
}

TEST_F(Energy, CooldownRunsThreeTimesFasterWhileCharging) {
  PlayerController* p = AddPlayer();
  Settle();
  SkillStatus* slot = p->skillStatus[0].get();
  EXPECT_FALSE(slot->canUseSkill);
  p->ChangeToCharge();
  Seconds(10.0f / 3.0f - 0.05f);
  EXPECT_FALSE(slot->canUseSkill);
  Seconds(0.1f);
  EXPECT_TRUE(slot->canUseSkill);
  EXPECT_FLOAT_EQ(slot->cooldown, 0.0f);
}

TEST_F(Energy, InTrainingTheChargeFactorIsFiveTimesLarger) {
  GameModData::gameMode = GameMode::TRAINING;
  PlayerController* p = AddPlayer();
  Settle();
  EXPECT_FLOAT_EQ(p->skillStatus[0]->fastChargeSpeed, 15.0f);
  p->ChangeToCharge();
  Seconds(10.0f / 15.0f + 0.05f);
  EXPECT_TRUE(p->skillStatus[0]->canUseSkill);
}

TEST_F(Energy, SlotsMarkTheHudAndTheButtonOverlays) {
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
  controls_->SetPlayer(p);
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

TEST_F(Energy, UseSkillCastsAReadySlot) {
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

TEST_F(Energy, UseSkillRefusalsLeaveTheCooldownAlone) {
  AddMatch(-8.0f, 8.0f, GameMode::TESTTING);
  PlayerController* p = AddPlayer();
  Settle();
  Seconds(1.0f);
  SkillStatus* slot = p->skillStatus[2].get();
  const float left = slot->cooldown;
  for (State s : {State::STUN, State::SKILL}) {
    p->currentState = s;
    p->UseSkill(3);
    EXPECT_EQ(p->currentState, s);
  }
  p->currentState = State::IDLE;
  p->Jump();
  Frames(1);
  p->UseSkill(3);
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_NEAR(slot->cooldown, left - 1.0f / 60.0f, 1e-4f);
  engine::HeadlessRunner(world).RunUntil([&] { return !p->isJumping; }, 240);
  p->UseSkill(3);  // test mode: cast while not ready, and the cooldown starts over
  EXPECT_EQ(p->currentState, State::SKILL);
  EXPECT_FLOAT_EQ(slot->cooldown, 10.0f);
  p->UseSkill(4);
  EXPECT_TRUE(engine::LogRing::Contains("no skill slot 4"));
}

}  // namespace
}  // namespace tempest::game::testing
