// Looping skill poses end on time, on the clock their animator runs on: a loop played through a
// special-skill freeze (time scale 0, the animator unscaled) still ends. A knock-down takes a
// held skill object away, but not one already thrown.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/skills/mini_skill_combo.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/skill_loop_helper.h"
#include "game/skills/skill_object_mareth.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class SkillLoops : public FightTest {
 protected:
  void AddUpperParts(engine::GameObject& root) override {
    auto* loop = root.AddComponent<SkillLoopHelper>();
    loop->loopTime = 1.0f;
    loop->skillEndAnimationName = "Skill2";
    auto* combo = root.AddComponent<MiniSkillCombo>();
    combo->loopState = "Skill3";
    combo->endState = "Skill2";
    combo->skillTime = 0.5f;
    root.AddComponent<SkillControlHelper>();
  }
  void SetUp() override {
    p = AddPlayer();
    Settle();
    p->animator->Play("Skill1");
  }
  PlayerController* p = nullptr;
};

TEST_F(SkillLoops, ALoopEndsOnceLoopTimeAfterItsFirstAskEvenThroughAFreeze) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    p->animator->Play("Skill1");
    p->animator->updateMode = frozen ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
    world.time().timeScale = frozen ? 0.0f : 1.0f;
    auto* loop = p->GetComponent<SkillLoopHelper>();
    for (int pass = 0; pass < 20; ++pass) {  // the loop clip asks on every pass
      loop->StartFinishSkillCoroutine();
      Frames(2);
    }
    EXPECT_EQ(Playing(*p), "Skill1");  // 40 ticks: not yet
    Frames(25);
    EXPECT_EQ(Playing(*p), "Skill2");
    EXPECT_FALSE(loop->timerRunning());
  }
}

TEST_F(SkillLoops, AMiniComboLoopsThenEndsUnlessTheFighterWasStunned) {
  auto* combo = p->GetComponent<MiniSkillCombo>();
  combo->ChangeToLoop();
  EXPECT_EQ(Playing(*p), "Skill3");
  Seconds(0.55f);
  EXPECT_EQ(Playing(*p), "Skill2");
  combo->ChangeToLoop();
  p->currentState = State::STUN;
  Seconds(0.55f);
  EXPECT_EQ(Playing(*p), "Skill3");
}

// A skill object that reports moving once thrown, as a held ball does.
class Ball : public engine::ComponentOf<Ball, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "Ball";
  void ChangeToMove() override { moving = true; }
  bool IsMoving() const override { return moving; }
  bool moving = false;
};

TEST_F(SkillLoops, AKnockDownDropsAHeldSkillObjectButNotAThrownOne) {
  auto* control = p->GetComponent<SkillControlHelper>();
  for (bool thrown : {false, true}) {
    SCOPED_TRACE(thrown);
    auto o = std::make_unique<engine::GameObject>("Ball");
    Ball* ball = o->AddComponent<Ball>();
    world.Adopt(std::move(o));
    control->SetSkillObjToControl(ball);
    if (thrown) control->ChangeSkillObjectToMove();
    p->GetStrongAttack(1.0f);  // knocked down
    Frames(1);
    EXPECT_EQ(control->controlled() != nullptr, thrown);
    p->ChangeToIdle();
    p->unGetDamageWhileLying = false;
  }
}

}  // namespace
}  // namespace tempest::game::testing
