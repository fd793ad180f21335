// What the AI hears of its own fighter: a hit puts it down and the fighter's recovery brings it
// back (not in training, and not for a hit the fighter shrugs off), the last step of a combo
// ends its attack, and the fighter's side arms or disarms its defence reflex.
#include "engine/physics/rigidbody_2d.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

class AiHits : public AiFightTest {
 protected:
  void SetUp() override {
    e = AddEnemy(0.0f, false);
    ai = e->GetComponent<AI>();
    Settle();
  }
  // Switched on only where a test watches the AI being suspended and resumed; the assertions
  // stop at the frame the fighter recovers, before the AI acts on its own.
  void EnableAI() { ai->SetEnabled(true); }
  PlayerController* e = nullptr;
  AI* ai = nullptr;
};

TEST_F(AiHits, ALightHitStunsThenTheFighterRecoversAndItsAIResumes) {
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
  RunUntilRecovered(*e);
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

class LightHitGuards : public AiHits, public ::testing::WithParamInterface<GuardCase> {};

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

TEST_F(AiHits, AStrongHitKnocksDownAndTheFighterIgnoresHitsUntilItGetsUp) {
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
  RunUntilRecovered(*e);
  EXPECT_NEAR(world.time().time, 3.0 / 60.0 + 1.0, 0.05);  // shockDelay after the hit
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  EXPECT_EQ(e->gameObject().layer(), Layer("Enemy"));
  EXPECT_NE(ai->current_behaviour, type_behaviour::DAMAGED);
}

TEST_F(AiHits, InTrainingAnEmptyFighterStandsAndItsAIIsNotSuspended) {
  EnableAI();
  AddArena(-8.0f, 8.0f, GameMode::TRAINING);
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

using AiCombo = AiFightTest;

TEST_F(AiCombo, TheLastComboStepTellsAnEnabledAIItIsOver) {
  PlayerController* p = AddPlayer();
  AI* ai = p->GetComponent<AI>();
  Settle();
  for (bool enabled : {false, true}) {
    ai->SetEnabled(enabled);
    ai->current_behaviour = type_behaviour::SIMPLE_ATTACK;
    for (int step = 0; step < 3; ++step) {
      EXPECT_EQ(ai->current_behaviour, type_behaviour::SIMPLE_ATTACK);
      p->Attack();
      p->ReturnIdleAfterAttack();
    }
    EXPECT_EQ(p->nextComboStep(), 0);
    EXPECT_EQ(ai->current_behaviour, enabled ? type_behaviour::IDLE : type_behaviour::SIMPLE_ATTACK);
  }
  ai->SetEnabled(false);
}

using AiSides = AiFightTest;

TEST_F(AiSides, FirstFrameTakesTheSidesValuesLayerAndDefendReflex) {
  PlayerController* p = AddPlayer(0.0f);
  PlayerController* e = AddEnemy(3.0f);
  playerHealth.value = enemyHealth.value = -5.0f;
  Settle();
  EXPECT_EQ(p->health.get(), &playerHealth);
  EXPECT_EQ(e->health.get(), &enemyHealth);
  EXPECT_EQ(e->stamina.get(), &enemyStamina);
  EXPECT_FLOAT_EQ(playerHealth.value, 100.0f);
  EXPECT_FLOAT_EQ(enemyStamina.value, 10.0f);
  EXPECT_EQ(p->gameObject().layer(), Layer("Player"));
  EXPECT_EQ(e->gameObject().layer(), Layer("Enemy"));
  EXPECT_FALSE(p->GetComponent<DefendAI>()->enabled());
  EXPECT_TRUE(e->GetComponent<DefendAI>()->enabled());
  EXPECT_EQ(PlayerController::instance.get(), e);  // the one that woke last
  EXPECT_EQ(p->currentState, State::IDLE);
}

}  // namespace
}  // namespace tempest::game::testing
