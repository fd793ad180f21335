// Hits suspend the AI and recovery resumes it; the defence reflex against opposing skills;
// the defence against a special skill.
#include <memory>
#include <vector>

#include "game/skills/skill_object_mareth.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

using B = type_behaviour;

struct RecoveryCase {
  const char* name;
  bool skillReady;
  std::vector<float> draws;  // the reflex's arming draw first
  B expected;
  bool armed;
};

class Recovery : public AiTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(Recovery, AHitSuspendsTheAiAndGettingUpPicksItsNextBehaviour) {
  const RecoveryCase c = GetParam();
  Fight(0.0f, 3.0f);
  Ready(*e, 1, c.skillReady);
  Script({0.99f});
  ai->StartRoutine(ai->ChangeBehaviour(0.2f));
  ASSERT_TRUE(ai->isRunningCoroutine);
  ASSERT_TRUE(DrawsUsed());

  e->GetLightAttack(5.0f, false);
  EXPECT_EQ(ai->current_behaviour, B::DAMAGED);
  EXPECT_FALSE(ai->isRunningCoroutine);
  Seconds(0.4f);  // the stopped behaviour change never comes back
  EXPECT_EQ(ai->current_behaviour, B::DAMAGED);
  EXPECT_EQ(e->currentState, State::STUN);

  Script(c.draws);
  ai->isUsingSkill = true;
  for (int n = 0; e->currentState == State::STUN && n < 30; ++n) Frames(1);  // stunDelay is 0.5 s
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_EQ(ai->current_behaviour, c.expected);
  EXPECT_EQ(defend->canDefend, c.armed);
  EXPECT_FALSE(ai->isUsingSkill);
  EXPECT_TRUE(DrawsUsed());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Recovery,
    ::testing::Values(RecoveryCase{"attack", false, {0.5f, Pick(1, 2)}, B::SIMPLE_ATTACK, false},
                      // Armed below percentDefend; run away draws its safe distance and limit.
                      RecoveryCase{"run away", false, {0.49f, Pick(2, 2), 0.5f, 0.0f}, B::RUN_AWAY, true},
                      RecoveryCase{"skill", true, {0.99f, 0.49f, Pick(1, 3)}, B::SKILL_ATTACK, false},
                      RecoveryCase{"no skill by chance", true, {0.99f, 0.5f, Pick(1, 2)}, B::SIMPLE_ATTACK,
                                   false}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// --- The defence reflex -----------------------------------------------------------------------

class Reflex : public AiTest {
 protected:
  void SetUp() override {
    Fight(0.0f, 2.0f);  // 1.6 m from the player's collider; the reflex sees 2.5 m
    defend->timeDefend = 0.5f;
    Script({0.0f});
    defend->ResetCanDefend();
    ASSERT_TRUE(defend->canDefend);
    ASSERT_TRUE(DrawsUsed());
    // The AI itself stands by (DAMAGED does nothing) so only the reflex acts.
  }
  // A skill object of `side` between the fighters.
  void AddSkillObject(type_object side) {
    auto o = std::make_unique<engine::GameObject>("Blast");
    o->SetLayer(Layer("Skill"));
    o->transform().SetLocalPosition({1.0f, 0.9f, 0.0f});
    o->AddComponent<engine::BoxCollider2D>(glm::vec2(0.4f, 0.4f));
    o->AddComponent<SkillObjectMareth>()->skillType = side;
    world.Adopt(std::move(o));
  }
};

TEST_F(Reflex, AnOpposingSkillInViewMakesTheAiDefendThenIdleAfterTimeDefend) {
  p->currentState = State::SKILL;
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::DEFEND);
  EXPECT_EQ(e->currentState, State::DEFEND);
  EXPECT_FALSE(defend->canDefend);
  EXPECT_TRUE(defend->returnStillToStart());
  Frames(1);  // the return routine starts the frame after
  EXPECT_FALSE(defend->returnStillToStart());
  EXPECT_NEAR(Until([&] { return ai->current_behaviour != B::DEFEND; }), defend->timeDefend, 1.5f / 60.0f);
  EXPECT_EQ(ai->current_behaviour, B::IDLE);
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_TRUE(ai->firstTimeInState);
}

TEST_F(Reflex, OnlyOpposingSkillsWithinDefendLengthAreThreats) {
  struct Case {
    const char* name;
    float playerX;
    State playerState;
    int skillObject;  // -1 none, else the skill object's side
    bool defends;
  };
  const Case cases[] = {
      {"player casting out of reach", -1.5f, State::SKILL, -1, false},  // 3.1 m away
      {"player not casting", 0.0f, State::ATTACKING, -1, false},
      {"own side's skill object", -5.0f, State::IDLE, static_cast<int>(type_object::ENEMY), false},
      {"opposing skill object", -5.0f, State::IDLE, static_cast<int>(type_object::PLAYER), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(*p, c.playerX);
    p->currentState = c.playerState;
    if (c.skillObject >= 0) AddSkillObject(static_cast<type_object>(c.skillObject));
    Frames(1);
    EXPECT_EQ(ai->current_behaviour == B::DEFEND, c.defends);
    EXPECT_EQ(defend->canDefend, !c.defends);
  }
}

TEST_F(Reflex, AFighterThatCannotTakeUpTheDefenceLeavesTheReflexArmed) {
  struct Case {
    const char* name;
    State state;
    bool airborne;
  };
  const Case cases[] = {{"attacking", State::ATTACKING, false}, {"casting", State::SKILL, false},
                        {"stunned", State::STUN, false},        {"dashing", State::DASHING, false},
                        {"running", State::FAST_MOVING, false}, {"defending", State::DEFEND, false},
                        {"teleporting", State::TELEPORTING, false}, {"airborne", State::IDLE, true}};
  p->currentState = State::SKILL;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->currentState = c.state;
    e->isJumping = c.airborne;
    e->moveSpeed = 0.0f;
    Frames(1);
    EXPECT_EQ(ai->current_behaviour, B::DAMAGED);
    EXPECT_TRUE(defend->canDefend);
  }
}

TEST_F(Reflex, AChargingFighterKeepsChargingUnderTheDefendBehaviour) {
  e->ChangeToCharge();
  p->currentState = State::SKILL;
  Frames(1);
  EXPECT_EQ(ai->current_behaviour, B::DEFEND);
  EXPECT_EQ(e->currentState, State::CHARGE);
  EXPECT_FALSE(defend->canDefend);
  Until([&] { return ai->current_behaviour != B::DEFEND; });
  EXPECT_EQ(ai->current_behaviour, B::IDLE);
  EXPECT_EQ(e->currentState, State::IDLE);
}

TEST_F(AiTest, AnUnarmedReflexSendsTheAiToIdleTimeDefendAfterItsFirstFrame) {
  reflexReturn = 0.5f;
  Fight(0.0f, 3.0f);  // the reflex's first frame came with the fighter's, 4 frames ago
  EXPECT_EQ(ai->current_behaviour, B::DAMAGED);
  const float waited = Until([&] { return ai->current_behaviour != B::DAMAGED; });
  EXPECT_NEAR(waited + 4.0f / 60.0f, 0.5f, 1.5f / 60.0f);
  EXPECT_EQ(ai->current_behaviour, B::IDLE);
  // The return belongs to the reflex: the AI stopping its own routines leaves it be.
  EXPECT_FALSE(defend->returnStillToStart());
}

TEST_F(AiTest, ASpecialSkillIsDefendedByChance) {
  Fight(0.0f, 3.0f);
  ai->current_behaviour = B::DAMAGED;
  for (const auto& [draw, defends] : {std::pair{0.49f, true}, {0.5f, false}}) {
    SCOPED_TRACE(draw);
    e->ChangeToIdle();
    Script({draw});
    ai->DefendSpecialSkill();
    EXPECT_EQ(e->currentState == State::DEFEND, defends);
    EXPECT_TRUE(DrawsUsed());
  }
  ai->aiInfo = nullptr;  // without a record it neither draws nor defends
  e->ChangeToIdle();
  Script({});
  ai->DefendSpecialSkill();
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_TRUE(DrawsUsed());
}

}  // namespace
}  // namespace tempest::game::testing
