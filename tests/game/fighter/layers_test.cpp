// Physics layers by state and the rays that find opponents.
#include "game/fighter/layer_collision_controller.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

// Checks which physics layer a fighter ends up on as its state changes, and what its forward ray
// reports. Each test adds its fighters and calls Settle before acting, then compares the object's
// layer with one looked up by name, or the cast's answer with where the enemies stand.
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
    // Clearing isJumping removes the airborne reason for keeping the layer, so only the object's
    // type is left to refuse the normal one.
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
  // The ray does hit the caster's own collider first, so the false above comes from filtering and
  // not from an empty cast.
  EXPECT_EQ(p->CastView(3.0f)[0].collider->gameObject().GetComponent<PlayerController>(), p);
  AddEnemy(2.0f);
  AddEnemy(2.5f);
  Settle();
  EXPECT_TRUE(p->IsCastTarget(3.0f));
  // The nearer enemy stands 2 units away, so a ray of length 1 ends short of it.
  EXPECT_FALSE(p->IsCastTarget(1.0f));
  p->ChangeDirection("left");
  EXPECT_FALSE(p->IsCastTarget(3.0f));
}

}  // namespace
}  // namespace tempest::game::testing
