// TeleportScript: the teleport clip's move: past the opponent by its range, within the stage's
// bounds, charged to the fighter's stamina; and the teleport start it follows.
#include "game/skills/teleport_script.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

using Teleport = FightTest;

TEST_F(Teleport, TeleportNeedsMoreThan2Point5AndTheMoveLeaves0Point6) {
  AddArena(-5.0f, 5.0f);
  PlayerController* p = AddPlayer(0.0f);
  auto* teleport = p->gameObject().AddComponent<TeleportScript>();
  teleport->maxRange = 3.0f;
  int teleports = 0;
  p->OnTeleportSuccess.Add([&] { ++teleports; });
  Settle();
  playerStamina.value = 2.5f;
  p->ChangeToTeleport();
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_FALSE(p->CanTeleport());
  playerStamina.value = 2.6f;
  p->ChangeToCharge();
  p->ChangeToTeleport();  // a charger stops charging first
  EXPECT_EQ(p->currentState, State::TELEPORTING);
  EXPECT_EQ(Playing(*p), "Teleport");
  EXPECT_EQ(p->gameObject().layer(), Layer("Teleport"));
  EXPECT_EQ(teleports, 1);
  teleport->TeleportToEnemy();  // the clip's event
  EXPECT_NEAR(playerStamina.value, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(X(*p), 3.0f);
  EXPECT_TRUE(p->isTeleporting);
  p->ProcessMoveLeft();  // refused, but the stick turns a teleporting fighter
  EXPECT_EQ(p->GetIntDirection(), -1);
  p->ChangeToIdle();  // the clip's end
  EXPECT_FALSE(p->isTeleporting);
  EXPECT_EQ(p->gameObject().layer(), Layer("Player"));
}

TEST_F(Teleport, ATeleportStopsAtTheStageBoundAndIsChargedThereToo) {
  AddArena(-5.0f, 5.0f);
  PlayerController* p = AddPlayer(4.5f);
  auto* teleport = p->gameObject().AddComponent<TeleportScript>();
  teleport->maxRange = 3.0f;
  Settle();
  teleport->TeleportToEnemy();
  EXPECT_FLOAT_EQ(X(*p), 5.0f);
  teleport->TeleportToEnemy();
  EXPECT_FLOAT_EQ(X(*p), 5.0f);
  EXPECT_FLOAT_EQ(playerStamina.value, 6.0f);
  EXPECT_FLOAT_EQ(p->transform().position().z, 0.0f);
}

}  // namespace
}  // namespace tempest::game::testing
