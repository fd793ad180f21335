// The behaviour machine: what each behaviour does in a frame, and where each behaviour routine
// goes once its wait is over, with scripted draws on both sides of every comparison.
#include <string_view>
#include <utility>
#include <vector>

#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

using B = type_behaviour;

// --- SIMPLE_ATTACK ----------------------------------------------------------------------------

TEST_F(AiTest, SimpleAttackStrikesATargetInViewAndWalksTowardOneBeyondIt) {
  struct Case {
    float enemyX;
    State expected;
  };
  Fight(0.0f, 3.0f);
  // The view starts at the collider's centre; the player's collider reaches x = 0.4.
  for (const Case c : {Case{1.85f, State::ATTACKING}, Case{2.0f, State::MOVING}}) {
    SCOPED_TRACE(c.enemyX);
    Place(*e, c.enemyX);
    e->ChangeToIdle();
    ai->current_behaviour = B::SIMPLE_ATTACK;
    ai->firstTimeInState = false;
    Script({});
    Frames(1);
    EXPECT_EQ(e->currentState, c.expected);
    EXPECT_EQ(ai->current_behaviour, B::SIMPLE_ATTACK);
    EXPECT_TRUE(DrawsUsed());
  }
}

TEST_F(AiTest, DashAttackNeedsStaminaAndTheRangeAfterCloseDistanceUpToDashDistance) {
  struct Case {
    float enemyX;
    float stamina;
    std::vector<float> draws;
    State expected;
  };
  const Case cases[] = {
      {1.5f, 10.0f, {}, State::MOVING},        // at closeDistance: too close to dash
      {1.6f, 10.0f, {0.49f}, State::DASHING},  // the draw must be below percentDashAtk
      {1.6f, 10.0f, {0.5f}, State::MOVING},
      {4.0f, 10.0f, {0.0f}, State::DASHING},   // dashAtkDistance itself is in range
      {4.1f, 10.0f, {}, State::MOVING},
      {2.0f, 1.0f, {}, State::MOVING},         // below dashStaminaConsume
  };
  info.atkViewLength = 0.3f;  // keeps the target out of the attack view
  Fight(0.0f, 3.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemyX);
    Place(*e, c.enemyX);
    e->ChangeToIdle();
    e->stamina->value = c.stamina;
    ai->current_behaviour = B::SIMPLE_ATTACK;
    ai->firstTimeInState = true;
    Script(c.draws);
    Frames(1);
    EXPECT_EQ(e->currentState, c.expected);
    // Only a chance within range uses up the one dash decision.
    EXPECT_EQ(ai->firstTimeInState, c.draws.empty());
    EXPECT_TRUE(DrawsUsed());
  }
}

TEST_F(AiTest, AnOpponentSkillGetsOneDodgeDecision) {
  Fight(0.0f, 4.0f);
  for (const float draw : {0.49f, 0.5f}) {
    SCOPED_TRACE(draw);
    e->ChangeToIdle();
    ai->ChangeToAttack();
    ai->firstTimeInState = false;
    p->currentState = State::SKILL;
    Script({draw});
    Frames(2);  // the second frame makes no new draw
    EXPECT_EQ(e->isJumping, draw < 0.5f);
    EXPECT_TRUE(ai->hasDodgeDecision());
    EXPECT_TRUE(DrawsUsed());
    e->isJumping = false;
  }
}

TEST_F(AiTest, TargetBehindTurnsTheAttackAround) {
  Fight(0.0f, 3.0f, /*enemyFaceRight=*/true);
  ai->ChangeToAttack();
  ai->firstTimeInState = false;
  Script({});  // no skill is ready: no draw anywhere
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
  EXPECT_TRUE(ai->hasSwitchDirectionAttack);
  EXPECT_EQ(ai->currentTimeChangeDirection, 1);
  EXPECT_EQ(ai->currentRoutine(), "SwitchDirectionAttackThread");
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_NEAR(FinishRoutine(), info.delaySwitchDirectionAttack, 1.5f / 60.0f);
  EXPECT_EQ(ai->current_behaviour, B::SIMPLE_ATTACK);
  EXPECT_FALSE(ai->hasSwitchDirectionAttack);
  EXPECT_EQ(ai->GetIntDirection(), -1);
  Frames(1);
  EXPECT_EQ(e->currentState, State::MOVING);  // now walking toward the target
  EXPECT_TRUE(DrawsUsed());
}

TEST_F(AiTest, AttackTurnAroundTakesASkillAtTheTurnLimitsOrByChance) {
  struct Case {
    std::int32_t turnsBefore;
    bool skillReady;
    std::vector<float> draws;
    B expected;
    std::int32_t turnsAfter;
  };
  // maxTimeChangeDirection is 4: the 4th turn and the 2nd take a ready skill without a draw;
  // a skill then draws its slot (slot 1, the one ready).
  const float slot1 = Pick(1, 3);
  const Case cases[] = {
      {3, true, {slot1}, B::SKILL_ATTACK, 0},        {3, false, {}, B::SIMPLE_ATTACK, 0},
      {1, true, {slot1}, B::SKILL_ATTACK, 2},        {0, true, {0.49f, slot1}, B::SKILL_ATTACK, 1},
      {0, true, {0.5f}, B::SIMPLE_ATTACK, 1},        {0, false, {}, B::SIMPLE_ATTACK, 1},
  };
  Fight(0.0f, 3.0f, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.turnsBefore << (c.skillReady ? " ready " : " none ") << c.draws.size());
    e->ForceChangeDirection("right");
    e->ChangeToIdle();
    Ready(*e, 1, c.skillReady);
    ai->currentTimeChangeDirection = c.turnsBefore;
    ai->ChangeToAttack();
    ai->firstTimeInState = false;
    Script(c.draws);
    Frames(1);
    FinishRoutine();
    EXPECT_EQ(ai->current_behaviour, c.expected);
    EXPECT_EQ(ai->currentTimeChangeDirection, c.turnsAfter);
    // Only the attack turns now; a skill attack has its own turn-around.
    EXPECT_EQ(ai->GetIntDirection(), c.expected == B::SIMPLE_ATTACK ? -1 : 1);
    EXPECT_TRUE(DrawsUsed());
    ai->current_behaviour = B::DAMAGED;
  }
}

// --- SKILL_ATTACK -----------------------------------------------------------------------------

TEST_F(AiTest, SmartChoicePrefersTheFarthestSkillWhenTheTargetIsBeyondEveryView) {
  struct Case {
    std::array<float, 3> views;
    float distance;
    int ready;  // the one ready slot (1-3)
    int expected;
  };
  const Case cases[] = {
      {{4.0f, 6.0f, 6.0f}, 6.0f, 2, 1},    // a tie goes to the first: slot 2
      {{4.0f, 6.0f, 6.0f}, 6.0f, 3, -1},   // ... which is not ready
      {{4.0f, 6.0f, 6.0f}, 5.99f, 2, -1},  // the target is inside a view
      {{7.0f, 5.5f, 3.0f}, 7.5f, 1, 0},
  };
  Fight(0.0f, 3.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ai->skillViewsLength = c.views;
    for (int n = 1; n <= 3; ++n) Ready(*e, n, n == c.ready);
    Place(*e, c.distance);
    EXPECT_EQ(ai->SmartChooseSkill(), c.expected);
  }
}

TEST_F(AiTest, RandomSkillDrawsUntilItMeetsAReadySlot) {
  Fight(0.0f, 3.0f);
  Ready(*e, 2);
  Script({Pick(1, 3), Pick(3, 3), Pick(2, 3)});
  EXPECT_EQ(ai->GetRandomSkillIndex(), 2);
  EXPECT_TRUE(DrawsUsed());
}

TEST_F(AiTest, AWaitingSkillChargesUntilTheTargetStandsStill) {
  struct Case {
    const char* target;
    State state;
    bool jumping;
    bool lying;
    State expected;
  };
  const Case cases[] = {
      {"walks", State::MOVING, false, false, State::CHARGE},
      {"runs", State::FAST_MOVING, false, false, State::CHARGE},
      {"jumps", State::IDLE, true, false, State::CHARGE},
      {"lies", State::STUN, false, true, State::CHARGE},
      {"stands", State::IDLE, false, false, State::SKILL},
      {"defends", State::DEFEND, false, false, State::SKILL},
      {"charges", State::CHARGE, false, false, State::SKILL},
      {"attacks", State::ATTACKING, false, false, State::SKILL},
  };
  Fight(0.0f, 2.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    p->currentState = c.state;
    p->isJumping = c.jumping;
    p->unGetDamageWhileLying = c.lying;
    p->moveSpeed = 0.0f;
    e->currentState = State::IDLE;
    Ready(*e, 3);
    ai->current_behaviour = B::SKILL_ATTACK;
    ai->indexUsingSkill = 3;  // views 3 m and waits for a still target
    ai->isUsingSkill = false;
    Frames(1);
    EXPECT_EQ(e->currentState, c.expected);
    EXPECT_EQ(ai->isUsingSkill, c.expected == State::SKILL);
  }
}

TEST_F(AiTest, ALyingTargetDelaysASkillThatDoesNotWaitByOneFailedDrawAtMost) {
  Fight(0.0f, 3.0f);
  for (const float draw : {0.49f, 0.5f}) {
    SCOPED_TRACE(draw);
    e->ChangeToIdle();
    p->unGetDamageWhileLying = true;
    Ready(*e, 1);
    ai->current_behaviour = B::SKILL_ATTACK;
    ai->indexUsingSkill = 1;
    ai->isUsingSkill = false;
    ai->firstTimeInState = true;
    Script({draw});
    Frames(1);
    EXPECT_EQ(e->currentState == State::SKILL, draw < 0.5f);
    Frames(1);  // no second draw: the skill comes whatever the target does
    EXPECT_EQ(e->currentState, State::SKILL);
    EXPECT_TRUE(DrawsUsed());
    ai->current_behaviour = B::DAMAGED;
    e->currentState = State::IDLE;
  }
}

TEST_F(AiTest, SkillAttackWalksUntilItsViewMeetsTheTargetAndTurnsAroundForOneBehind) {
  Fight(0.0f, 5.0f);
  Ready(*e, 3);
  ai->current_behaviour = B::SKILL_ATTACK;
  ai->indexUsingSkill = 3;
  Frames(1);
  EXPECT_EQ(e->currentState, State::MOVING);
  Seconds(1.0f);  // 3 m/s: the 3 m view meets the target's collider at about x = 3.4
  EXPECT_EQ(e->currentState, State::SKILL);
  EXPECT_NEAR(X(*e), 3.4f, 0.1f);

  // Behind and out of view: charge while turning around, then the skill attack goes on.
  ai->current_behaviour = B::SKILL_ATTACK;
  ai->isUsingSkill = false;
  e->ChangeToIdle();
  e->ForceChangeDirection("right");
  const std::int32_t turns = ai->currentTimeChangeDirection;
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
  EXPECT_EQ(e->currentState, State::CHARGE);
  EXPECT_EQ(ai->currentTimeChangeDirection, turns + 1);
  EXPECT_NEAR(FinishRoutine(), info.delaySwitchDirectionSkill, 1.5f / 60.0f);
  EXPECT_EQ(ai->current_behaviour, B::SKILL_ATTACK);
  EXPECT_EQ(ai->GetIntDirection(), -1);
}

// --- IDLE and the behaviour change after it ---------------------------------------------------

TEST_F(AiTest, IdleWaitsItsCooldownAndHalfOfItWithASkillReady) {
  Fight(0.0f, 3.0f);
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready);
    Ready(*e, 1, ready);
    e->ChangeToIdle();
    ai->ChangeToIdleAfterCombo();
    // The routine's charge draw and the idle's own; at the end a skill draw when one is ready,
    // then the pick (1: SIMPLE_ATTACK).
    std::vector<float> draws{0.99f, 0.99f};
    if (ready) draws.push_back(0.99f);
    draws.push_back(Pick(1, 3));
    Script(draws);
    Frames(1);
    EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
    EXPECT_EQ(ai->currentRoutine(), "ChangeBehaviour");
    EXPECT_NEAR(FinishRoutine(), ready ? info.idleCooldown / 2.0f : info.idleCooldown, 1.5f / 60.0f);
    EXPECT_EQ(ai->current_behaviour, B::SIMPLE_ATTACK);
    EXPECT_TRUE(ai->firstTimeInState);
    EXPECT_TRUE(DrawsUsed());
    ai->current_behaviour = B::DAMAGED;
  }
}

TEST_F(AiTest, BehaviourChangeChoosesBySkillChanceThenByAPickOfThree) {
  struct Case {
    const char* name;
    bool ready;
    std::vector<float> draws;
    B expected;
    State fighter;
  };
  const float slot1 = Pick(1, 3);
  const Case cases[] = {
      {"skill by chance", true, {0.99f, 0.49f, slot1}, B::SKILL_ATTACK, State::IDLE},
      {"pick 1", true, {0.99f, 0.5f, Pick(1, 3)}, B::SIMPLE_ATTACK, State::IDLE},
      {"pick 2 with a skill", true, {0.99f, 0.5f, Pick(2, 3), slot1}, B::SKILL_ATTACK, State::IDLE},
      {"pick 2 without", false, {0.5f, Pick(2, 3)}, B::SIMPLE_ATTACK, State::IDLE},
      // Run away: its safe distance 3 + 0.5 x (5 - 3) and its time limit 4 s are drawn too.
      {"pick 3", false, {0.49f, Pick(3, 3), 0.5f, Pick(2, 2)}, B::RUN_AWAY, State::CHARGE},
  };
  Fight(0.0f, 3.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->ChangeToIdle();
    Ready(*e, 1, c.ready);
    Script(c.draws);
    ai->StartRoutine(ai->ChangeBehaviour(0.5f));
    EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
    EXPECT_EQ(e->currentState, c.fighter);  // the first draw charges below percentChargeWhileIdle
    FinishRoutine();
    EXPECT_EQ(ai->current_behaviour, c.expected);
    EXPECT_TRUE(DrawsUsed());
    if (c.expected == B::RUN_AWAY) {
      EXPECT_FLOAT_EQ(ai->dangerDistance, 4.0f);
      EXPECT_FLOAT_EQ(ai->runAwayTimeLimit(), 4.0f);
      EXPECT_FLOAT_EQ(ai->currentTimeInRunaway, 0.0f);
    }
    ai->current_behaviour = B::DAMAGED;
  }
}

TEST_F(AiTest, AWaitingRoutineBlocksEveryOtherAndIdleThenOnlyUsesUpItsJump) {
  Fight(0.0f, 3.0f);
  Script({0.99f});
  ai->StartRoutine(ai->ChangeBehaviour(1.0f));
  ASSERT_TRUE(ai->isRunningCoroutine);
  e->ForceChangeDirection("right");
  ai->StartRoutine(ai->ChangeBehaviourAfterRunaway());  // ends at once: no turn, no draw
  ai->StartRoutine(ai->SwitchDirectionSkillThread());
  EXPECT_EQ(ai->GetIntDirection(), 1);
  EXPECT_EQ(ai->currentTimeChangeDirection, 0);
  EXPECT_TRUE(DrawsUsed());

  // IDLE while a routine waits stays IDLE; an approach within jumpbackDistance (strictly)
  // marks the jump as used, and nothing more.
  ai->current_behaviour = B::IDLE;
  ai->firstTimeInState = true;
  ai->hasJumpInIdleState = false;
  Script({0.99f});
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::IDLE);
  EXPECT_TRUE(DrawsUsed());
  // Bodies held still so the distance is exactly what is placed.
  e->ChangeToStaticBody();
  p->ChangeToStaticBody();
  Place(*p, 0.0f);
  Place(*e, 1.5f);
  Frames(1);
  EXPECT_FALSE(ai->hasJumpInIdleState);
  Place(*e, 1.45f);
  Frames(1);
  EXPECT_TRUE(ai->hasJumpInIdleState);
  EXPECT_FALSE(e->isJumping);
}

TEST_F(AiTest, AfterASkillTheAiWaitsThenIdles) {
  Fight(0.0f, 3.0f);
  ai->isUsingSkill = true;
  ai->hasJumpInIdleState = true;
  ai->ChangeToIdleAfterSKill();
  EXPECT_EQ(ai->current_behaviour, B::AFTER_SKILL);
  EXPECT_EQ(ai->currentRoutine(), "ChangeToIdleAfterSkillThread");
  EXPECT_NEAR(FinishRoutine(), info.timeAfterSkill, 1.5f / 60.0f);
  EXPECT_EQ(ai->current_behaviour, B::IDLE);
  EXPECT_FALSE(ai->isUsingSkill);
  EXPECT_TRUE(ai->firstTimeInState);
  EXPECT_FALSE(ai->hasJumpInIdleState);
}

// --- RUN_AWAY ---------------------------------------------------------------------------------

class RunAway : public AiTest {
 protected:
  // Enters RUN_AWAY through the behaviour change, safe at 4 m, with a 4 s limit.
  void Enter() {
    Script({0.99f, Pick(3, 3), 0.5f, Pick(2, 2)});
    ai->StartRoutine(ai->ChangeBehaviour(0.0f));
    FinishRoutine();
    ASSERT_EQ(ai->current_behaviour, B::RUN_AWAY);
    ASSERT_TRUE(DrawsUsed());
  }
};

TEST_F(RunAway, EdgesAreAtMinXAndMaxXIncluded) {
  Fight(0.0f, 3.0f);
  for (const auto& [x, edge] : {std::pair{-6.0f, true}, {-5.99f, false}, {5.99f, false}, {6.0f, true}}) {
    Place(*e, x);
    EXPECT_EQ(ai->HasTouchEdgeScreen(), edge) << x;
    EXPECT_EQ(e->HasTouchEdgeScreen(), edge) << x;  // the fighter answers with its AI
  }
}

struct EdgeCase {
  float draw;
  float playerX;  // 5: within closeDistance of the enemy at the edge; 2: not
  State expected;
  bool jumps;
  const char* routine;
};

class RunAwayEdge : public RunAway, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(RunAwayEdge, OneDrawAtAnEdgeTeleportsJumpsChargesOrDoesNothing) {
  const EdgeCase c = GetParam();
  Fight(c.playerX, 6.0f, /*enemyFaceRight=*/true);
  Enter();
  const bool afterRunaway = std::string_view(c.routine) == "ChangeBehaviourAfterRunaway";
  // The edge draw, then the run-away routine's own charge draw.
  Script(afterRunaway ? std::vector<float>{c.draw, 0.99f} : std::vector<float>{c.draw});
  Frames(1);
  EXPECT_TRUE(ai->hasTouchEdgeScreen);
  EXPECT_EQ(e->currentState, c.expected);
  EXPECT_EQ(e->isJumping, c.jumps);
  EXPECT_EQ(ai->GetIntDirection(), -1);  // turned toward the middle of the stage
  EXPECT_TRUE(DrawsUsed());
  if (std::string_view(c.routine) == "NONE") {
    EXPECT_EQ(ai->current_behaviour, B::RUN_AWAY);
    Seconds(1.0f);  // and there it stays, doing nothing
    EXPECT_EQ(ai->current_behaviour, B::RUN_AWAY);
    EXPECT_FLOAT_EQ(X(*e), 6.0f);
  } else {
    EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
    EXPECT_EQ(ai->currentRoutine(), c.routine);
  }
}

// Thresholds 0.2, 0.5 and 0.8: teleport (or charge when the player is not close) up to 0.2,
// jump above that up to 0.5, charge above that below 0.8, and nothing from 0.8 on.
INSTANTIATE_TEST_SUITE_P(
    Draws, RunAwayEdge,
    ::testing::Values(EdgeCase{0.2f, 5.0f, State::TELEPORTING, false, "ChangeBehaviourAfterTeleport"},
                      EdgeCase{0.2f, 2.0f, State::CHARGE, false, "ChangeBehaviourAfterRunaway"},
                      EdgeCase{0.21f, 5.0f, State::IDLE, true, "ChangeBehaviourAfterRunaway"},
                      EdgeCase{0.5f, 2.0f, State::IDLE, true, "ChangeBehaviourAfterRunaway"},
                      EdgeCase{0.51f, 2.0f, State::CHARGE, false, "ChangeBehaviourAfterRunaway"},
                      EdgeCase{0.79f, 2.0f, State::CHARGE, false, "ChangeBehaviourAfterRunaway"},
                      EdgeCase{0.8f, 2.0f, State::IDLE, false, "NONE"}));

TEST_F(RunAway, WalksAwayUntilSafeAndThenTurnsBack) {
  Fight(0.0f, 2.0f);
  ai->periodTimeInRunaway = 100.0f;  // no jump draws
  Enter();
  Frames(1);
  EXPECT_EQ(e->currentState, State::MOVING);
  EXPECT_EQ(ai->GetIntDirection(), 1);
  Script({0.99f, Pick(1, 2)});
  int frames = 0;
  while (ai->current_behaviour == B::RUN_AWAY && frames++ < 120) Frames(1);
  EXPECT_TRUE(ai->isSafe);
  EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
  EXPECT_NEAR(X(*e), 4.0f, 0.1f);
  EXPECT_EQ(ai->GetIntDirection(), -1);  // faces the player again
  FinishRoutine();
  EXPECT_EQ(ai->current_behaviour, B::SIMPLE_ATTACK);
  EXPECT_TRUE(DrawsUsed());
}

TEST_F(RunAway, OneJumpAfterPeriodTimeByChanceNeverWhileCharging) {
  struct Case {
    const char* name;
    float timeBefore;  // seconds already spent running away; a frame adds 1/60
    bool charging;
    bool jumpUsed;
    std::vector<float> draws;
    bool jumps;
  };
  const Case cases[] = {
      {"before the period", 0.9f, false, false, {}, false},
      {"chance", 0.99f, false, false, {0.49f}, true},
      {"no chance", 0.99f, false, false, {0.5f}, false},
      {"charging", 0.99f, true, false, {0.0f}, false},
      {"already used", 0.99f, false, true, {0.0f}, false},
  };
  Fight(0.0f, 1.0f);
  Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->ChangeToIdle();
    if (c.charging) e->ChangeToCharge();
    e->isJumping = false;
    ai->currentTimeInRunaway = c.timeBefore;
    ai->hasJumpInIdleState = c.jumpUsed;
    Script(c.draws);
    Frames(1);
    EXPECT_EQ(e->isJumping, c.jumps);
    EXPECT_EQ(ai->hasJumpInIdleState, c.jumps || c.jumpUsed);
    EXPECT_EQ(ai->current_behaviour, B::RUN_AWAY);
    EXPECT_TRUE(DrawsUsed());
    Place(*e, 1.0f);
  }
}

TEST_F(RunAway, TheTimeLimitEndsARunAwayThatIsNotYetSafe) {
  Fight(0.0f, -1.0f);
  ai->periodTimeInRunaway = 100.0f;
  Enter();  // limit 4 s, safe at 4 m
  ai->currentTimeInRunaway = 3.98f;
  Script({0.99f});
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::RUN_AWAY);
  EXPECT_EQ(e->currentState, State::MOVING);  // away from the target, to the left
  EXPECT_EQ(ai->GetIntDirection(), -1);
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
  EXPECT_FALSE(ai->isSafe);
  EXPECT_EQ(ai->currentRoutine(), "ChangeBehaviourAfterRunaway");
  EXPECT_TRUE(DrawsUsed());
}

TEST_F(AiTest, AfterARunAwayOrATeleportTheAiPicksAnAttackOrASkill) {
  struct Case {
    const char* name;
    bool teleport;
    bool ready;
    std::vector<float> draws;
    B expected;
  };
  const float slot1 = Pick(1, 3);
  // Both start with a pick of two; after a run-away a 2 takes a ready skill, after a teleport
  // a 2 takes it only when a further draw is above percentUseSKillIfAvailable.
  const Case cases[] = {
      {"run-away 1", false, true, {0.99f, Pick(1, 2)}, B::SIMPLE_ATTACK},
      {"run-away 2", false, true, {0.99f, Pick(2, 2), slot1}, B::SKILL_ATTACK},
      {"run-away 2 without a skill", false, false, {0.99f, Pick(2, 2)}, B::SIMPLE_ATTACK},
      {"teleport 1", true, true, {Pick(1, 2)}, B::SIMPLE_ATTACK},
      {"teleport 2 at the chance", true, true, {Pick(2, 2), 0.5f}, B::SIMPLE_ATTACK},
      {"teleport 2 above it", true, true, {Pick(2, 2), 0.51f, slot1}, B::SKILL_ATTACK},
      {"teleport 2 without a skill", true, false, {Pick(2, 2)}, B::SIMPLE_ATTACK},
  };
  Fight(0.0f, 3.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->ChangeToIdle();
    e->ForceChangeDirection("right");
    Ready(*e, 1, c.ready);
    ai->hasTouchEdgeScreen = true;
    ai->firstTimeInState = false;
    Script(c.draws);
    ai->StartRoutine(c.teleport ? ai->ChangeBehaviourAfterTeleport() : ai->ChangeBehaviourAfterRunaway());
    EXPECT_EQ(ai->current_behaviour, B::TEMPORARY);
    EXPECT_NEAR(FinishRoutine(), c.teleport ? info.delayTimeAfterTeleport : info.delayChangeBehaviourAfterRunaway,
                1.5f / 60.0f);
    EXPECT_EQ(ai->current_behaviour, c.expected);
    EXPECT_FALSE(ai->hasTouchEdgeScreen);
    EXPECT_TRUE(ai->firstTimeInState);
    EXPECT_EQ(ai->GetIntDirection(), -1);  // turned toward the player
    EXPECT_TRUE(DrawsUsed());
    ai->current_behaviour = B::DAMAGED;
  }
}

}  // namespace
}  // namespace tempest::game::testing
