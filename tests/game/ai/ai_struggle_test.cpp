// The AI in a beam struggle: while its fighter casts a beam that is locked, it taps its skill
// button at the rate of its record, and each tap pushes the beam; outside a lock it taps nothing.
#include <gtest/gtest.h>

#include "game/skills/kelmo_skill_object.h"
#include "game/skills/skill_control_helper.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

class AiStruggle : public AiTest {
 protected:
  void AddUpperParts(engine::GameObject& root) override {
    root.AddComponent<SkillControlHelper>();
    AiTest::AddUpperParts(root);
  }
  // A beam of `side` without pieces: it holds its length, so a lock stands until released.
  KelmoSkillObject* Beam(type_object side) {
    auto* beam = world.CreateObject("Beam")->AddComponent<KelmoSkillObject>();
    beam->skillType = side;
    beam->strugglePower = 5.0f;
    return beam;
  }
};

TEST_F(AiStruggle, TapsItsSkillAtTheRecordsRateWhileItsBeamIsLocked) {
  info.struggleTapsPerSecond = 4.0f;
  Fight(-3.0f, 3.0f);
  KelmoSkillObject* theirs = Beam(type_object::ENEMY);
  KelmoSkillObject* mine = Beam(type_object::PLAYER);
  e->GetComponent<SkillControlHelper>()->SetSkillObjToControl(theirs);
  e->currentState = PlayerController::type_state::SKILL;
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(theirs->currentStrugglePower(), 5.0f);  // not locked: no taps

  theirs->LockWith(*mine);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(theirs->currentStrugglePower(), 5.0f + 4.0f * theirs->strugglePowerPerTap);
  EXPECT_FLOAT_EQ(mine->currentStrugglePower(), 5.0f);
  EXPECT_EQ(e->currentState, PlayerController::type_state::SKILL);  // a tap casts nothing
}

}  // namespace
}  // namespace tempest::game::testing
