// Energy and skill slots: stamina drains and regain, charging, the teleport's refusal in the
// air, cooldowns (faster while charging) and UseSkill's refusals.
#include "game/audio/sound_manager.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

// Puts fighters into the states that spend or restore stamina and skill cooldown, and checks the
// amounts and the refusals. Each test places its fighters and calls Settle for their first frames
// on the ground before it asks for a state. Time passes in whole frames, 60 to the second, so
// timed checks leave a few frames of slack.
class Energy : public FightTest {};

TEST_F(Energy, DefendingDrainsThePlayersStaminaUntilItDropsToIdle) {
  AddArena();
  PlayerController* p = AddPlayer(-2.0f);
  PlayerController* e = AddEnemy(2.0f);
  // Draws on the same playerStamina as p: if it drained too, the 3 points would be gone after 1.5
  // s and p would fail the check at 2.9 s.
  PlayerController* autoFighter = AddFighter({type_object::PLAYER, 4.0f, true, "Auto"});
  autoFighter->autoController = true;
  Settle();
  playerStamina.value = 3.0f;
  enemyStamina.value = 3.0f;
  for (PlayerController* f : {p, e, autoFighter}) f->ChangeToDefend();
  // The drain is 1 a second: 174 frames leave 0.1 of the 3 points, and 9 more go past the 180 that
  // empty them.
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
  // Regain is recoverDefendSpeed a second: 4 + 2 * 1 = 6; five more seconds would add 10 but stop
  // at the maximum.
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
  // Back to IDLE, so that only the empty health can refuse the charge.
  p->currentState = State::IDLE;
  playerHealth.value = 0.0f;
  p->ChangeToCharge();
  EXPECT_EQ(p->currentState, State::IDLE);
}

TEST_F(Energy, ATeleportIsRefusedInTheAir) {
  PlayerController* p = AddPlayer();
  Settle();
  // Jump leaves the state at IDLE, so the refusal has to come from being airborne.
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
  // 197 frames at triple speed take off 9.85, short of the 10 even with Settle's three frames; six
  // more pass it.
  Seconds(10.0f / 3.0f - 0.05f);
  EXPECT_FALSE(slot->canUseSkill);
  Seconds(0.1f);
  EXPECT_TRUE(slot->canUseSkill);
  EXPECT_FLOAT_EQ(slot->cooldown, 0.0f);
}

TEST_F(Energy, InTrainingTheChargeFactorIsFiveTimesLarger) {
  // Set before the fighter is made, so that its slots start with the larger factor, 3 * 5 = 15.
  GameModData::gameMode = GameMode::TRAINING;
  PlayerController* p = AddPlayer();
  Settle();
  EXPECT_FLOAT_EQ(p->skillStatus[0]->fastChargeSpeed, 15.0f);
  p->ChangeToCharge();
  Seconds(10.0f / 15.0f + 0.05f);
  EXPECT_TRUE(p->skillStatus[0]->canUseSkill);
}

TEST_F(Energy, UseSkillRefusalsLeaveTheCooldownAlone) {
  AddArena(-8.0f, 8.0f, GameMode::TESTTING);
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
  // Only three slots exist, counted from 1. The message comes although the fighter is in SKILL, so
  // that state does not hide a wrong slot number.
  p->UseSkill(4);
  EXPECT_TRUE(engine::LogRing::Contains("no skill slot 4"));
}

}  // namespace
}  // namespace tempest::game::testing
