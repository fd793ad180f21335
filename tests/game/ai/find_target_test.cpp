// FindTarget: the enemy's eyes: the first opponent on its view ray, the player's fighter from
// the fight's roster, and the turn round when the AI has no target.
#include "game/ai/find_target.h"
#include "game/fighter/character_holder.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

using FindTargets = AiFightTest;

TEST_F(FindTargets, FindTargetFindsTheFirstOpponentAndThePlayersFighter) {
  TestArena* arena = AddArena();
  PlayerController* p = AddPlayer(3.0f);
  PlayerController* e = AddEnemy(0.0f, true);
  auto* find = e->gameObject().AddComponent<FindTarget>();
  find->findTargetLength = 5.0f;
  auto m = std::make_unique<engine::GameObject>("Characters");
  auto* holder = m->AddComponent<CharacterHolder>();
  holder->players.push_back(p);
  world.Adopt(std::move(m));
  arena->roster = holder;
  Settle();
  EXPECT_EQ(find->CastFirstEnemy(5.0f), p);
  EXPECT_EQ(find->CastFirstEnemy(2.0f), nullptr);
  EXPECT_EQ(find->UpdateTargetEnemyOneTime(), p);
  EXPECT_EQ(find->enemyController.get(), p);
  EXPECT_EQ(find->UpdateTargetEnemy(), p);

  find->timeSwitchDirectionFindTarget = 0.5f;
  e->GetComponent<AI>()->enemy = nullptr;
  find->StartRoutine(find->SwitchDirectionFindTarget());
  EXPECT_TRUE(find->isSearching());
  Seconds(0.55f);
  EXPECT_FALSE(find->isSearching());
  EXPECT_EQ(e->GetIntDirection(), -1);  // turned round to look the other way
}

}  // namespace
}  // namespace tempest::game::testing
