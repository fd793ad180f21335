// MovingSkillHelper: the rush runs at its speed in real seconds, whatever scale game time runs
// at, until the opponent comes in reach (strike pose, slower), the stage's edge or its time
// limit; the strike hurts each opponent once and lets time run again; the fighter's clip plays
// on real time for the rush and on game time after the strike, the stop or a knock-down.
#include <optional>
#include <string>

#include "engine/content/content_error.h"
#include "game/fighter/fighter_ai.h"
#include "game/skills/moving_skill_helper.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

using engine::AnimatorUpdateMode;

// A brain that sees its fighter at the edge when told to.
class EdgeSeeingBrain : public engine::ComponentOf<EdgeSeeingBrain, FighterAI> {
 public:
  static constexpr const char* kTypeName = "EdgeSeeingBrain";
  void Activate() override {}
  void SetDefendReflex(bool) override {}
  void DefendSpecialSkill() override {}
  bool HasTouchEdgeScreen() const override { return atEdge; }
  bool atEdge = false;
};

class RushingSkill : public FightTest {
 protected:
  // The rusher at x facing right, its rush a 4 units a second run of at most a second.
  MovingSkillHelper& Rusher(float x, bool withBrain = false) {
    rusher = AddPlayer(x);
    if (withBrain) rusher->aiController = brain = rusher->gameObject().AddComponent<EdgeSeeingBrain>();
    auto* h = rusher->gameObject().AddComponent<MovingSkillHelper>();
    h->movingState = "FastMove";
    h->finishState = "Attack3";
    h->maxMoveSpeed = 4.0f;
    h->slowMoveSpeed = 1.0f;
    h->maxTimeRunning = 1.0f;
    h->attackLength = 1.5f;
    h->attackDamage = 12.0f;
    h->timeScaleSlow = 0.25f;
    return *h;
  }
  void StartRun(MovingSkillHelper& h) {
    h.StartMoveSkill();
    h.ChangeToRun();
  }
  AnimatorUpdateMode ClipClock() const { return rusher->animator->updateMode; }
  float TimeScale() { return world.time().timeScale; }

  PlayerController* rusher = nullptr;
  EdgeSeeingBrain* brain = nullptr;
};

struct ScaleCase {
  const char* name;
  float slow;
  std::optional<float> otherWriter;  // another writer's scale after the start
  float covered;                     // in half a real second
};

class RushOnAnyScale : public RushingSkill, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RushOnAnyScale, TheRunCoversItsSpeedInRealSecondsWhateverScaleGameTimeRunsAt) {
  const ScaleCase& c = GetParam();
  AddArena();
  MovingSkillHelper& h = Rusher(-6.0f);
  h.timeScaleSlow = c.slow;
  Settle();
  StartRun(h);
  EXPECT_FLOAT_EQ(TimeScale(), c.slow);
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::UnscaledTime);
  EXPECT_EQ(Playing(*rusher), "FastMove");
  if (c.otherWriter) world.time().timeScale = *c.otherWriter;
  const float x0 = X(*rusher);
  Seconds(0.5f);
  EXPECT_NEAR(X(*rusher) - x0, c.covered, 0.1f);
  EXPECT_TRUE(h.isMoving);
}

INSTANTIATE_TEST_SUITE_P(Scales, RushOnAnyScale,
                         ::testing::Values(ScaleCase{"SlowedToAQuarter", 0.25f, std::nullopt, 2.0f},
                                           ScaleCase{"SlowedToAHalf", 0.5f, std::nullopt, 2.0f},
                                           ScaleCase{"AnotherWriterSetsNormalTime", 0.25f, 1.0f, 2.0f},
                                           ScaleCase{"APauseHoldsTheRunStill", 0.25f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RushingSkill, AnOpponentInReachTurnsTheRunIntoTheStrikeWhichHurtsItOnceAndEndsTheSlowMotion) {
  AddArena();
  MovingSkillHelper& h = Rusher(0.0f);
  PlayerController* enemy = AddEnemy(1.2f);
  // A fighter with a second collider is still one target.
  enemy->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.6f, 0.6f), glm::vec2(0.0f, 1.5f));
  Settle();
  rusher->ChangeToInvisibleLayer();  // as a skill puts its caster
  StartRun(h);
  Frames(1);
  EXPECT_EQ(Playing(*rusher), "Attack3");  // on the first frame: it started in reach
  EXPECT_FLOAT_EQ(h.moveSpeed, 1.0f);
  EXPECT_EQ(rusher->gameObject().layer(), Layer("Player"));
  EXPECT_TRUE(h.isMoving);  // on at the slow speed

  const float health = enemyHealth.value;
  h.CastSkillAttack(1);
  EXPECT_FLOAT_EQ(enemyHealth.value, health - 12.0f);
  EXPECT_EQ(enemy->currentState, State::STUN);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::Normal);
  EXPECT_FALSE(h.isRushing());
}

class RushToTheEdge : public RushingSkill, public ::testing::WithParamInterface<bool> {};

// The stage runs from -8 to 2: without a brain the run stops at that bound; with one, where the
// brain sees the edge.
TEST_P(RushToTheEdge, TheStageEdgeEndsTheRunAtOnceWithoutSlowingDown) {
  const bool withBrain = GetParam();
  AddArena(-8.0f, 2.0f);
  MovingSkillHelper& h = Rusher(withBrain ? -4.0f : 1.5f, withBrain);
  Settle();
  StartRun(h);
  if (brain) brain->atEdge = true;
  engine::HeadlessRunner(world).RunUntil([&] { return !h.isMoving; }, 30);
  ASSERT_FALSE(h.isMoving);
  EXPECT_EQ(Playing(*rusher), "Attack3");
  EXPECT_FLOAT_EQ(h.moveSpeed, 4.0f);
  EXPECT_LE(X(*rusher), 2.1f);
}

INSTANTIATE_TEST_SUITE_P(Edges, RushToTheEdge, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TheBrainSeesIt" : "TheStageBoundWithoutABrain"; });

TEST_F(RushingSkill, TheTimeLimitEndsTheRunInRealSeconds) {
  AddArena();
  MovingSkillHelper& h = Rusher(-6.0f);
  Settle();
  StartRun(h);
  Seconds(0.9f);
  EXPECT_TRUE(h.isMoving);
  Seconds(0.2f);
  EXPECT_FALSE(h.isMoving);
  EXPECT_EQ(Playing(*rusher), "Attack3");
  EXPECT_NEAR(X(*rusher), -2.0f, 0.1f);
}

TEST_F(RushingSkill, AKnockDownEndsTheRunAndTheClipFallsOnGameTime) {
  AddArena();
  MovingSkillHelper& h = Rusher(-6.0f);
  Settle();
  StartRun(h);
  Seconds(0.2f);
  rusher->GetShock();
  EXPECT_FALSE(h.isMoving);
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::Normal);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(RushingSkill, APauseHoldsTheRushingClipAndTheStopPutsItBackOnGameTime) {
  TestArena* arena = AddArena();
  MovingSkillHelper& h = Rusher(-6.0f);
  Settle();
  StartRun(h);
  arena->Pause();
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::Normal);
  arena->Resume();
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::UnscaledTime);
  h.StopMoveSkill();
  EXPECT_FALSE(h.isMoving);
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::Normal);
  arena->Pause();
  arena->Resume();
  EXPECT_EQ(ClipClock(), AnimatorUpdateMode::Normal);  // a rush that has ended stays on game time
}

TEST_F(RushingSkill, TheContentCheckRefusesASlowMotionThatWouldStopTime) {
  for (float slow : {0.0f, -0.5f, 0.3f}) {
    SCOPED_TRACE(slow);
    MovingSkillHelper h;
    h.timeScaleSlow = slow;
    std::vector<engine::ContentError> errors;
    engine::ContentIssues issues("rusher.json", &errors, false);
    h.CheckFields(issues);
    ASSERT_EQ(errors.size(), slow > 0.0f ? 0u : 1u);
    if (!errors.empty()) {
      EXPECT_EQ(errors[0].pointer, "/timeScaleSlow");
    }
  }
}

}  // namespace
}  // namespace tempest::game::testing
