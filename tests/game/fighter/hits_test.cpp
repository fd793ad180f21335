// Taking hits: light, strong and last hits, knock-downs and their protection, death, the
// special hits and stuns, defending and the timed defence against a special skill.
#include "engine/physics/rigidbody_2d.h"
#include "game/fighter/dumb_player_controller.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class Hits : public FightTest {
 protected:
  void SetUp() override {
    e = AddEnemy(0.0f, false);
    ai = e->GetComponent<AI>();
    Settle();
  }
  // Switched on only where a test watches the AI being suspended and resumed; the assertions
  // stop at the frame the fighter recovers, before the AI acts on its own.
  void EnableAI() { ai->SetEnabled(true); }
  void RunUntilRecovered() {
    engine::HeadlessRunner(world).RunUntil([&] { return e->currentState != State::STUN; }, 600);
  }
  PlayerController* e = nullptr;
  AI* ai = nullptr;
};

TEST_F(Hits, ALightHitStunsThenTheFighterRecoversAndItsAIResumes) {
  EnableAI();
  e->GetLightAttack(7.0f, true);
  EXPECT_FLOAT_EQ(enemyHealth.value, 93.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_EQ(Playing(*e), "Damaged");
  EXPECT_EQ(ai->current_behaviour, type_behaviour::DAMAGED);
  Frames(2);
  EXPECT_GT(e->rig2d->velocity().x, 0.0f);  // facing left: pushed to the right
  Seconds(0.45f);
  EXPECT_EQ(e->currentState, State::STUN);
  RunUntilRecovered();
  EXPECT_NEAR(world.time().time, 3.0 / 60.0 + 0.5, 0.05);  // stunDelay after the hit
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_EQ(Playing(*e), "Idle");
  EXPECT_NE(ai->current_behaviour, type_behaviour::DAMAGED);
}

struct GuardCase {
  const char* name;
  State state;
  bool unShockable;
  bool defend;
  float healthLost;
};

class LightHitGuards : public Hits, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(LightHitGuards, TakeDamageWithoutAReaction) {
  const GuardCase c = GetParam();
  if (c.defend) {
    e->ChangeToDefend();
    ASSERT_TRUE(e->isDefend);
  } else {
    e->currentState = c.state;
  }
  e->unShockable = c.unShockable;
  e->GetLightAttack(10.0f, true);
  EXPECT_FLOAT_EQ(enemyHealth.value, 100.0f - c.healthLost) << c.name;
  EXPECT_EQ(e->currentState, c.state) << c.name;
  EXPECT_NE(ai->current_behaviour, type_behaviour::DAMAGED) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Fighter, LightHitGuards,
                         ::testing::Values(GuardCase{"casting", State::SKILL, false, false, 10.0f},
                                           GuardCase{"unshockable", State::IDLE, true, false, 10.0f},
                                           GuardCase{"defending", State::DEFEND, false, true, 5.0f}));

TEST_F(Hits, DefendingHalvesTheDamageCostsStaminaAndSlidesBackFromAStrongHit) {
  e->ChangeToDefend();
  EXPECT_EQ(Playing(*e), "Defend");
  const float x0 = X(*e);
  e->GetLightAttack(10.0f, true);
  EXPECT_FLOAT_EQ(enemyHealth.value, 95.0f);
  EXPECT_FLOAT_EQ(enemyStamina.value, 9.8f);
  e->GetStrongAttack(10.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 90.0f);
  EXPECT_NEAR(enemyStamina.value, 9.6f, 1e-5f);
  EXPECT_EQ(e->currentState, State::DEFEND);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  Seconds(0.3f);
  EXPECT_GT(X(*e), x0 + 0.05f);  // slid back, away from where it faces
}

TEST_F(Hits, AStrongHitKnocksDownAndTheFighterIgnoresHitsUntilItGetsUp) {
  EnableAI();
  e->GetStrongAttack(10.0f);
  EXPECT_EQ(ai->current_behaviour, type_behaviour::DAMAGED);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_EQ(Playing(*e), "Die");
  EXPECT_TRUE(e->unGetDamageWhileLying);
  EXPECT_EQ(e->gameObject().layer(), Layer("PlayerUsingSkill"));
  Seconds(0.3f);
  EXPECT_GT(e->transform().position().y, 0.05f);  // thrown up and back
  e->GetLightAttack(10.0f, true);
  e->GetStrongAttack(10.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 90.0f);
  const float x = X(*e);
  e->GetLastHit(10.0f);  // ignored as a hit, yet it still throws
  EXPECT_FLOAT_EQ(enemyHealth.value, 90.0f);
  Seconds(0.2f);
  EXPECT_GT(X(*e), x + 0.05f);
  RunUntilRecovered();
  EXPECT_NEAR(world.time().time, 3.0 / 60.0 + 1.0, 0.05);  // shockDelay after the hit
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  EXPECT_EQ(e->gameObject().layer(), Layer("Enemy"));
  EXPECT_NE(ai->current_behaviour, type_behaviour::DAMAGED);
}

TEST_F(Hits, ALyingFighterGetsItsLayerBackOnLandingYetStaysProtected) {
  e->GetStrongAttack(10.0f);
  ASSERT_EQ(e->gameObject().layer(), Layer("PlayerUsingSkill"));
  Seconds(0.2f);
  engine::HeadlessRunner(world).RunUntil([&] { return e->gameObject().layer() == Layer("Enemy"); }, 60);
  EXPECT_EQ(e->gameObject().layer(), Layer("Enemy"));
  EXPECT_TRUE(e->unGetDamageWhileLying);
  EXPECT_EQ(e->currentState, State::STUN);
}

TEST_F(Hits, AHitThatBringsHealthToExactlyZeroIsADeath) {
  enemyHealth.value = 10.0f;
  e->GetLightAttack(10.0f, false);
  EXPECT_FLOAT_EQ(enemyHealth.value, 0.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_EQ(Playing(*e), "Die");
  EXPECT_TRUE(e->IsDie());
  Seconds(3.0f);
  EXPECT_EQ(e->currentState, State::STUN);  // down for good
  e->ChangeToIdle();
  e->ChangeToCharge();
  e->GetStrongAttack(5.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_FLOAT_EQ(enemyHealth.value, 0.0f);
}

TEST_F(Hits, InTrainingAnEmptyFighterStandsAndItsAIIsNotSuspended) {
  EnableAI();
  AddMatch(-8.0f, 8.0f, GameMode::TRAINING);
  GameModData::gameMode = GameMode::TRAINING;
  enemyHealth.value = 5.0f;
  e->GetLightAttack(10.0f, true);
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_NE(ai->current_behaviour, type_behaviour::DAMAGED);
  e->GetLightAttack(10.0f, true);
  EXPECT_FLOAT_EQ(enemyHealth.value, -5.0f);  // ignored until the HUD refills it
  enemyHealth.value = 100.0f;
  e->GetLightAttack(10.0f, true);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_NE(ai->current_behaviour, type_behaviour::DAMAGED);  // training: the AI is not put down
}

TEST_F(Hits, AStrongHitEndsACastersFocusAndRestoresTime) {
  e->currentState = State::SKILL;
  SkillHelper* sh = e->GetComponent<SkillHelper>();
  sh->isFocusing = true;
  world.time().timeScale = 0.0f;
  e->GetLightAttack(5.0f, true);
  EXPECT_EQ(e->currentState, State::SKILL);  // keeps casting
  e->GetStrongAttack(5.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_FALSE(sh->isFocusing);
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 90.0f);
}

TEST_F(Hits, SpecialHitsNeverKillAndTimedStunsTakeNothing) {
  enemyHealth.value = 5.0f;
  e->GetSpecialHit(50.0f, 0.0f, 100.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 1.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_EQ(Playing(*e), "Damaged");
  Seconds(3.0f);
  EXPECT_EQ(e->currentState, State::STUN);  // no recovery of its own

  e->currentState = State::IDLE;
  e->GetStunForever(50.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 1.0f);
  EXPECT_EQ(e->currentState, State::STUN);

  e->currentState = State::IDLE;
  e->unShockable = true;
  e->GetSpecialHit(0.5f, 0.0f, 0.0f);
  EXPECT_EQ(e->currentState, State::IDLE);  // unshockable: ignored

  e->isImmortal = true;
  e->unGetDamageWhileLying = true;
  e->GetStunForTime(0.5f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  EXPECT_FLOAT_EQ(enemyHealth.value, 1.0f);
  Seconds(0.55f);
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_EQ(Playing(*e), "Idle");
}

TEST_F(Hits, ADeadFighterIsNotRaisedByASpecialHit) {
  enemyHealth.value = 4.0f;
  e->GetLightAttack(4.0f, false);
  e->GetSpecialHit(1.0f, 0.0f, 0.0f);
  e->GetStunForever(1.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 0.0f);
}

TEST_F(Hits, TheThreeArgumentStrongHitKeepsItsDamageOnALyingFighter) {
  e->GetStrongAttack(10.0f, 100.0f, 100.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_TRUE(e->unGetDamageWhileLying);
  e->GetStrongAttack(10.0f, 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 80.0f);  // lying: damage taken, no reaction
  e->isImmortal = true;
  e->GetStrongAttack(10.0f, 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 80.0f);
}

TEST_F(Hits, DefendSpecialSkillDefendsForItsTimeButNotInTheAir) {
  SetField(*e, "timeDefendSpecialSkill", 1.0f);
  e->ChangeToCharge();
  e->DefendSpecialSkill();
  EXPECT_EQ(e->currentState, State::DEFEND);
  world.time().timeScale = 0.0f;  // the opponent's special skill freezes time
  Frames(120);
  EXPECT_EQ(e->currentState, State::DEFEND);
  world.time().timeScale = 1.0f;
  Seconds(1.05f);
  EXPECT_EQ(e->currentState, State::IDLE);

  e->Jump();
  Frames(2);
  e->DefendSpecialSkill();
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_FALSE(e->CanDefend());
}

TEST_F(Hits, CanDefendAndTheDefendRefusals) {
  for (State s : {State::IDLE, State::MOVING, State::CHARGE}) {
    e->currentState = s;
    EXPECT_TRUE(e->CanDefend());
  }
  e->currentState = State::CHARGE;
  e->ChangeToDefend();  // CanDefend says yes, ChangeToDefend refuses a charger
  EXPECT_EQ(e->currentState, State::CHARGE);
  e->currentState = State::FAST_MOVING;
  EXPECT_FALSE(e->CanDefend());
  e->ChangeToDefend();
  EXPECT_EQ(e->currentState, State::DEFEND);
  e->ChangeToUnDefend();
  EXPECT_EQ(e->currentState, State::IDLE);
}

TEST_F(Hits, ADummyIgnoresLightStrongAndLastHitsButNotStuns) {
  auto* dummy = AddFighter<DumbPlayerController>({type_object::PLAYER, 3.0f, true, "Dummy"});
  Settle();
  dummy->GetLightAttack(10.0f, true);
  dummy->GetStrongAttack(10.0f);
  dummy->GetLastHit(10.0f);
  EXPECT_FLOAT_EQ(playerHealth.value, 100.0f);
  EXPECT_EQ(dummy->currentState, State::IDLE);
  dummy->GetStrongAttack(10.0f, 0.0f, 0.0f);
  dummy->GetStunForever(5.0f);
  EXPECT_FLOAT_EQ(playerHealth.value, 85.0f);
  EXPECT_EQ(dummy->currentState, State::STUN);
}

}  // namespace
}  // namespace tempest::game::testing
