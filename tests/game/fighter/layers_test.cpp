// Physics layers by state, the rays that find opponents, and FindTarget.
#include "game/ai/find_target.h"
#include "game/fighter/layer_collision_controller.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class Layers : public FightTest {};

TEST_F(Layers, TheNormalLayerFollowsTheSideAndWaitsForTheGround) {
  PlayerController* p = AddPlayer();
  Settle();
  p->UseSkill(1);  // not ready: refused
  p->ChangeToInvisibleLayer();
  EXPECT_EQ(p->gameObject().layer(), Layer("PlayerUsingSkill"));
  p->ChangeToNormalLayer();
  EXPECT_EQ(p->gameObject().layer(), Layer("Player"));
  p->ChangeToTeleportLayer();
  EXPECT_EQ(p->gameObject().layer(), Layer("Teleport"));
  p->Jump();
  p->ChangeToIdle();
  EXPECT_EQ(p->gameObject().layer(), Layer("PlayerUsingSkill"));  // airborne: kept
  for (type_object other : {type_object::SKILL, type_object::DIE}) {
    p->isJumping = false;
    p->currentTypeObject = other;
    p->ChangeToNormalLayer();
    EXPECT_EQ(p->gameObject().layer(), Layer("PlayerUsingSkill"));
  }
}

TEST_F(Layers, AnUnknownLayerNameIsLoggedAndTheLayerKept) {
  PlayerController* p = AddPlayer();
  Settle();
  LayerCollisionController::ChangeLayer(p->gameObject(), "NoSuchLayer");
  EXPECT_EQ(p->gameObject().layer(), Layer("Player"));
  EXPECT_TRUE(engine::LogRing::Contains("No physics layer named \"NoSuchLayer\""));
}

TEST_F(Layers, IsCastTargetSeesOpponentsAheadButNeverTheCastersOwnCollider) {
  PlayerController* p = AddPlayer(0.0f);
  Settle();
  EXPECT_FALSE(p->IsCastTarget(3.0f));  // only its own collider and nothing else on the ray
  ASSERT_FALSE(p->CastView(3.0f).empty());
  EXPECT_EQ(p->CastView(3.0f)[0].collider->gameObject().GetComponent<PlayerController>(), p);
  AddEnemy(2.0f);
  AddEnemy(2.5f);
  Settle();
  EXPECT_TRUE(p->IsCastTarget(3.0f));
  EXPECT_FALSE(p->IsCastTarget(1.0f));
  p->ChangeDirection("left");
  EXPECT_FALSE(p->IsCastTarget(3.0f));
}

TEST_F(Layers, FindTargetFindsTheFirstOpponentAndThePlayersFighter) {
  GameController* gc = AddMatch();
  PlayerController* p = AddPlayer(3.0f);
  PlayerController* e = AddEnemy(0.0f, true);
  auto* find = e->gameObject().AddComponent<FindTarget>();
  find->findTargetLength = 5.0f;
  auto m = std::make_unique<engine::GameObject>("Characters");
  auto* holder = m->AddComponent<CharacterHolder>();
  auto* cm = m->AddComponent<CharacterManager>();
  holder->players.push_back(p);
  world.Adopt(std::move(m));
  gc->characterManager = cm;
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
