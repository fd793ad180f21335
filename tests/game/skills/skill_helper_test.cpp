// The fighter's skill helper hears its knock-down: a caster's special-skill focus ends and game
// time runs again.
#include "game/skills/skill_helper.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class SkillHelpers : public FightTest {
 protected:
  void AddUpperParts(engine::GameObject& root) override { root.AddComponent<SkillHelper>(); }
  void SetUp() override {
    e = AddEnemy(0.0f, false);
    Settle();
  }
  PlayerController* e = nullptr;
};

TEST_F(SkillHelpers, AStrongHitEndsACastersFocusAndRestoresTime) {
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

}  // namespace
}  // namespace tempest::game::testing
