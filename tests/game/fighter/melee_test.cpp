// Melee: the combo and its window, the jump attack, the dash attack, the hit casts with their
// hit-stop, and the forward slide.
#include "engine/physics/rigidbody_2d.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class Melee : public FightTest {
 protected:
  // The attack clip's end, which the real clips reach with their last event.
  void EndAttackClip(PlayerController& p) {
    p.ReturnIdleAfterAttack();
    Frames(1);
  }
};

TEST_F(Melee, HeldButtonPlaysTheComboAndWraps) {
  PlayerController* p = AddPlayer();
  Settle();
  p->isDoingCombo = true;
  std::vector<std::string> played;
  std::vector<float> damages;
  for (int step = 0; step < 4; ++step) {
    Frames(1);
    played.push_back(Playing(*p));
    damages.push_back(p->currentAtkDamage);
    EXPECT_EQ(p->currentState, State::ATTACKING);
    Frames(5);
    EXPECT_EQ(Playing(*p), played.back());  // refused while the step plays
    p->ReturnIdleAfterAttack();
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack1"}));
  EXPECT_EQ(damages, (std::vector<float>{2, 3, 5, 2}));
}

TEST_F(Melee, TheComboStartsAgainOnceItsWindowRunsOut) {
  PlayerController* p = AddPlayer();
  Settle();
  p->Attack();
  EndAttackClip(*p);
  Seconds(0.9f);  // inside the 1 s window
  p->Attack();
  EXPECT_EQ(Playing(*p), "Attack2");
  EndAttackClip(*p);
  Seconds(1.1f);
  EXPECT_EQ(p->nextComboStep(), 0);
  p->Attack();
  EXPECT_EQ(Playing(*p), "Attack1");
}

TEST_F(Melee, ReturnIdleAfterAttackIdlesAtOnceAndPlaysIdleAfterItsDelay) {
  PlayerController* p = AddPlayer();
  Settle();
  p->Attack();
  p->ReturnIdleAfterAttack();
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_EQ(Playing(*p), "Attack1");
  Seconds(0.35f);
  EXPECT_EQ(Playing(*p), "Idle");

  p->Attack();
  p->ReturnIdleAfterAttack();
  p->currentState = State::STUN;  // hit meanwhile: the routine leaves it be
  Seconds(0.35f);
  EXPECT_EQ(p->currentState, State::STUN);
}

TEST_F(Melee, AnAirborneAttackIsASingleJumpAttack) {
  PlayerController* p = AddPlayer();
  Settle();
  p->ChangeToMoveRight();
  p->Jump();
  Frames(10);
  p->Attack();
  EXPECT_EQ(Playing(*p), "JumpAttack");
  EXPECT_TRUE(p->isJumpingAtk);
  EXPECT_EQ(p->currentState, State::MOVING);
  EXPECT_EQ(p->nextComboStep(), 0);
  EXPECT_FLOAT_EQ(p->currentAtkDamage, 5.0f);
  EXPECT_EQ(p->rig2d->bodyType(), engine::RigidbodyType2D::Static);
  const float y = p->transform().position().y;
  Frames(20);
  EXPECT_FLOAT_EQ(p->transform().position().y, y);  // hangs until the clip lets go
  p->currentAtkDamage = 0.0f;
  p->JumpAttack();
  EXPECT_FLOAT_EQ(p->currentAtkDamage, 0.0f);  // refused while the clip holds isJumpingAtk
  p->ChangeToDynamicBody();
  Frames(5);
  EXPECT_LT(p->transform().position().y, y);
}

TEST_F(Melee, DashNeedsItsStaminaAndRunsForItsTime) {
  PlayerController* p = AddPlayer();
  int dashes = 0;
  p->OnDashAttackSuccess.Add([&] { ++dashes; });
  Settle();
  playerStamina.value = 1.19f;
  p->DashAttack();
  EXPECT_EQ(p->currentState, State::IDLE);
  playerStamina.value = 1.2f;
  const float x0 = X(*p);
  p->DashAttack();
  EXPECT_EQ(p->currentState, State::DASHING);
  EXPECT_FLOAT_EQ(playerStamina.value, 0.0f);
  EXPECT_EQ(dashes, 1);
  EXPECT_EQ(Playing(*p), "Move");
  Seconds(0.25f);
  EXPECT_EQ(p->currentState, State::DASHING);
  Seconds(0.3f);
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_NEAR(X(*p) - x0, 10.0f * 0.5f, 0.2f);
}

TEST_F(Melee, ADashingPlayerAttacksOnReachingAnOpponentButAnEnemyDoesNot) {
  PlayerController* p = AddPlayer(0.0f);
  PlayerController* e = AddEnemy(4.0f, false);
  Settle();
  p->DashAttack();
  engine::HeadlessRunner(world).RunUntil([&] { return p->currentState != State::DASHING; }, 60);
  EXPECT_EQ(p->currentState, State::ATTACKING);
  EXPECT_EQ(Playing(*p), "Attack1");
  EXPECT_LT(X(*p), 4.0f - 0.5f);

  e->DashAttack();
  engine::HeadlessRunner(world).RunUntil([&] { return e->currentState != State::DASHING; }, 60);
  EXPECT_EQ(e->currentState, State::IDLE);  // ran the whole dash, through the player
  EXPECT_LT(X(*e), X(*p));
}

TEST_F(Melee, ReachingAnOpponentAsTheDashEndsAttacksAndIdlesInOneFrame) {
  PlayerController* p = AddPlayer(0.0f);
  AddEnemy(0.9f);
  Settle();
  p->dashTime = 0.0f;
  p->DashAttack();
  Frames(1);
  EXPECT_EQ(p->nextComboStep(), 1);  // the attack happened
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_EQ(Playing(*p), "Idle");
}

TEST_F(Melee, CastAttackStrikesEveryOpponentOnTheRayAndTurnsThem) {
  AddArena();
  PlayerController* p = AddPlayer(0.0f);
  PlayerController* near = AddEnemy(0.6f, true);
  PlayerController* far = AddEnemy(1.0f, true);
  PlayerController* friendOnRay = AddPlayer(0.3f);
  int successes = 0, landed = 0;
  p->OnAttackSuccess.Add([&] { ++successes; });
  p->onHitLanded.Add([&] { ++landed; });
  Settle();
  p->currentAtkDamage = 4.0f;
  p->CastAttack(0);
  EXPECT_FLOAT_EQ(enemyHealth.value, 100.0f - 2 * 4.0f);  // both share the enemy side's value
  EXPECT_FLOAT_EQ(playerHealth.value, 100.0f);
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(near->currentState, State::STUN);
  EXPECT_EQ(far->currentState, State::STUN);
  EXPECT_EQ(near->GetIntDirection(), -1);  // turned to face the attacker
  EXPECT_EQ(friendOnRay->currentState, State::IDLE);
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.05f);  // the hit-stop
  EXPECT_EQ(landed, 2);  // each blow tells, and the camera shakes
  Seconds(0.4f);  // the push waits out the hit-stop, which holds physics back
  EXPECT_GT(X(*near), 0.6f + 0.02f);  // pushed away from the attacker
}

TEST_F(Melee, CastAttackHitsButDoesNotTurnATargetInSkillOrStun) {
  PlayerController* p = AddPlayer(0.0f);
  PlayerController* e = AddEnemy(0.8f, true);
  Settle();
  e->currentState = State::SKILL;
  p->currentAtkDamage = 4.0f;
  p->CastAttack(1);
  EXPECT_EQ(e->GetIntDirection(), 1);
  EXPECT_FLOAT_EQ(enemyHealth.value, 96.0f);
  EXPECT_EQ(e->currentState, State::STUN);  // a strong hit knocks a caster down
  EXPECT_EQ(Playing(*e), "Die");
}

TEST_F(Melee, TheLastHitIsStrongAboveDrawPoint45) {
  AddArena();
  PlayerController* p = AddPlayer(0.0f);
  PlayerController* e = AddEnemy(0.8f);
  Settle();
  p->currentAtkDamage = 6.0f;
  world.random().Script({0.46f});
  p->CastLastHit();
  EXPECT_EQ(Playing(*e), "Die");
  EXPECT_TRUE(e->unGetDamageWhileLying);
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);  // no hit-stop on the last hit

  e->ChangeToIdle();
  Settle();
  world.random().Script({0.45f});
  p->CastLastHit();
  EXPECT_EQ(Playing(*e), "Damaged");
  EXPECT_FALSE(e->unGetDamageWhileLying);
  EXPECT_FLOAT_EQ(enemyHealth.value, 100.0f - 12.0f);
}

TEST_F(Melee, TheSlideStopsCloseToAnOpponentAndIgnoresTheStageBounds) {
  AddArena(-1.0f, 1.0f);
  PlayerController* p = AddPlayer(0.95f);
  Settle();
  p->Attack();
  Seconds(0.2f);
  EXPECT_NEAR(X(*p), 0.95f + 3.0f * 0.1f, 0.06f);  // pushTime 0.1 at 3 m/s, past the bound
  EXPECT_FALSE(p->GetComponent<PushForward>()->isPushingForward);

  PlayerController* q = AddPlayer(-3.0f);
  AddEnemy(-2.2f);
  Settle();
  const float x0 = X(*q);
  q->Attack();
  Frames(1);
  EXPECT_FALSE(q->GetComponent<PushForward>()->isPushingForward);
  EXPECT_NEAR(X(*q) - x0, 3.0f / 60.0f, 1e-4f);  // the frame's step is still taken
  EXPECT_TRUE(q->GetComponent<GhostingContainer>()->hasStarted());
  Seconds(0.15f);
  EXPECT_FALSE(q->GetComponent<GhostingContainer>()->hasStarted());  // ends after delayDisableGhostEff
}

}  // namespace
}  // namespace tempest::game::testing
