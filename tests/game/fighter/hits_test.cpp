// Taking hits: light, strong and last hits, the events they raise, knock-downs and their
// protection, death, the special hits and stuns, defending and the timed defence against a
// special skill.
#include "engine/physics/rigidbody_2d.h"
#include "game/fighter/dumb_player_controller.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

// Strikes one enemy-side fighter and checks its health, state, clip and layer afterwards. SetUp
// gives every test the same start: e on the ground at x = 0, facing left, with 100 health and 10
// stamina in the fixture's shared pools. Hits act at once, so many checks follow the call
// directly, while those on recovery, landing or sliding run frames first.
class Hits : public FightTest {
 protected:
  void SetUp() override {
    e = AddEnemy(0.0f, false);
    Settle();
  }
  PlayerController* e = nullptr;
};

TEST_F(Hits, DefendingHalvesTheDamageCostsStaminaAndSlidesBackFromAStrongHit) {
  e->ChangeToDefend();
  EXPECT_EQ(Playing(*e), "Defend");
  const float x0 = X(*e);
  // defendValue 0.5 halves each 10 to 5, so health goes 100, 95, 90, and each blow costs 0.2
  // stamina. The fixture turns regain off, so nothing refills it.
  e->GetLightAttack(10.0f, true);
  EXPECT_FLOAT_EQ(enemyHealth.value, 95.0f);
  EXPECT_FLOAT_EQ(enemyStamina.value, 9.8f);
  e->GetStrongAttack(10.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 90.0f);
  EXPECT_NEAR(enemyStamina.value, 9.6f, 1e-5f);
  EXPECT_EQ(e->currentState, State::DEFEND);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  Seconds(0.3f);
  EXPECT_GT(X(*e), x0 + 0.05f);  // slid back, away from where it faces
}

// The fighter's events are all the AI, the skill helpers and the HUD learn of its reactions.
TEST_F(Hits, EachReactionTellsWhateverListensToTheFighter) {
  std::string told;
  // Joins the names in the order the events fire, so a case checks order as well as presence: a
  // strong hit must tell of the knock-down before the damage.
  auto listen = [&](Callback& event, const char* what) {
    event.Add([&told, what] { told += (told.empty() ? "" : " ") + std::string(what); });
  };
  listen(e->onDamaged, "damaged");
  listen(e->onKnockedDown, "knocked-down");
  listen(e->onDustRaised, "dust");
  listen(e->onRecovered, "recovered");
  struct Case {
    const char* name;
    void (*hit)(PlayerController&);
    const char* expected;
  };
  const Case cases[] = {
      {"light hit", [](PlayerController& f) { f.GetLightAttack(5.0f, true); }, "damaged recovered"},
      {"strong hit", [](PlayerController& f) { f.GetStrongAttack(5.0f); }, "knocked-down damaged recovered"},
      {"finishing blow", [](PlayerController& f) { f.GetLastHit(5.0f); }, "damaged dust recovered"},
      {"light hit on a caster",
       [](PlayerController& f) {
         f.currentState = State::SKILL;
         f.GetLightAttack(5.0f, true);
       },
       ""},
      {"strong hit on a guard",
       [](PlayerController& f) {
         f.ChangeToDefend();
         f.GetStrongAttack(5.0f);
       },
       "dust"},
  };
  for (const Case& c : cases) {
    told.clear();
    c.hit(*e);
    // The recovered event comes only when the stun ends, so the text is compared after that. The
    // ChangeToIdle below takes e out of SKILL or DEFEND for the next case.
    RunUntilRecovered(*e);
    EXPECT_EQ(told, c.expected) << c.name;
    e->ChangeToIdle();
    Settle();
  }
}

TEST_F(Hits, ALyingFighterGetsItsLayerBackOnLandingYetStaysProtected) {
  e->GetStrongAttack(10.0f);
  // Asserted, since the wait below would end at once if the layer had never changed, and the test
  // would prove nothing.
  ASSERT_EQ(e->gameObject().layer(), Layer("PlayerUsingSkill"));
  Seconds(0.2f);
  engine::HeadlessRunner(world).RunUntil([&] { return e->gameObject().layer() == Layer("Enemy"); }, 60);
  EXPECT_EQ(e->gameObject().layer(), Layer("Enemy"));
  EXPECT_TRUE(e->unGetDamageWhileLying);
  EXPECT_EQ(e->currentState, State::STUN);
}

TEST_F(Hits, AHitThatBringsHealthToExactlyZeroIsADeath) {
  enemyHealth.value = 10.0f;
  e->GetLightAttack(10.0f, false);
  EXPECT_FLOAT_EQ(enemyHealth.value, 0.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_EQ(Playing(*e), "Die");
  EXPECT_TRUE(e->IsDie());
  // Three seconds outlast both stunDelay (0.5) and shockDelay (1.0), so a fighter due to get up
  // would have done so.
  Seconds(3.0f);
  EXPECT_EQ(e->currentState, State::STUN);  // down for good
  e->ChangeToIdle();
  e->ChangeToCharge();
  e->GetStrongAttack(5.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_FLOAT_EQ(enemyHealth.value, 0.0f);
}

TEST_F(Hits, SpecialHitsNeverKillAndTimedStunsTakeNothing) {
  enemyHealth.value = 5.0f;
  e->GetSpecialHit(50.0f, 0.0f, 100.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 1.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_EQ(Playing(*e), "Damaged");
  Seconds(3.0f);
  EXPECT_EQ(e->currentState, State::STUN);  // no recovery of its own

  e->currentState = State::IDLE;
  e->GetStunForever(50.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 1.0f);
  EXPECT_EQ(e->currentState, State::STUN);

  e->currentState = State::IDLE;
  e->unShockable = true;
  e->GetSpecialHit(0.5f, 0.0f, 0.0f);
  EXPECT_EQ(e->currentState, State::IDLE);  // unshockable: ignored

  // unShockable is still set from above, so the timed stun meets all three protections together.
  // It gets through and clears the lying one; 33 frames then run past its 30.
  e->isImmortal = true;
  e->unGetDamageWhileLying = true;
  e->GetStunForTime(0.5f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_FALSE(e->unGetDamageWhileLying);
  EXPECT_FLOAT_EQ(enemyHealth.value, 1.0f);
  Seconds(0.55f);
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_EQ(Playing(*e), "Idle");
}

TEST_F(Hits, ADeadFighterIsNotRaisedByASpecialHit) {
  enemyHealth.value = 4.0f;
  e->GetLightAttack(4.0f, false);
  // Special hits leave at least 1 health, so one that did not refuse the dead would lift this 0
  // back to 1.
  e->GetSpecialHit(1.0f, 0.0f, 0.0f);
  e->GetStunForever(1.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 0.0f);
}

TEST_F(Hits, TheThreeArgumentStrongHitKeepsItsDamageOnALyingFighter) {
  e->GetStrongAttack(10.0f, 100.0f, 100.0f);
  EXPECT_EQ(e->currentState, State::STUN);
  EXPECT_TRUE(e->unGetDamageWhileLying);
  e->GetStrongAttack(10.0f, 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 80.0f);  // lying: damage taken, no reaction
  // Immortality, unlike lying, refuses the damage as well: health went 100, 90, 80 and now stays.
  e->isImmortal = true;
  e->GetStrongAttack(10.0f, 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(enemyHealth.value, 80.0f);
}

TEST_F(Hits, DefendSpecialSkillDefendsForItsTimeButNotInTheAir) {
  // The value has to be a float: SetField compares its type exactly, and a double would leave the
  // field unset without a word.
  SetField(*e, "timeDefendSpecialSkill", 1.0f);
  e->ChangeToCharge();
  e->DefendSpecialSkill();
  EXPECT_EQ(e->currentState, State::DEFEND);
  world.time().timeScale = 0.0f;  // the opponent's special skill freezes time
  // Two seconds of frames with time stopped do not use up the one-second defence, as it runs on
  // scaled time; 63 frames at normal speed end it.
  Frames(120);
  EXPECT_EQ(e->currentState, State::DEFEND);
  world.time().timeScale = 1.0f;
  Seconds(1.05f);
  EXPECT_EQ(e->currentState, State::IDLE);

  e->Jump();
  Frames(2);
  e->DefendSpecialSkill();
  EXPECT_EQ(e->currentState, State::IDLE);
  EXPECT_FALSE(e->CanDefend());
}

TEST_F(Hits, CanDefendAndTheDefendRefusals) {
  for (State s : {State::IDLE, State::MOVING, State::CHARGE}) {
    e->currentState = s;
    EXPECT_TRUE(e->CanDefend());
  }
  e->currentState = State::CHARGE;
  e->ChangeToDefend();  // CanDefend says yes, ChangeToDefend refuses a charger
  EXPECT_EQ(e->currentState, State::CHARGE);
  // The reverse of the charger: CanDefend says no to a runner, yet ChangeToDefend takes it, so
  // neither can stand in for the other.
  e->currentState = State::FAST_MOVING;
  EXPECT_FALSE(e->CanDefend());
  e->ChangeToDefend();
  EXPECT_EQ(e->currentState, State::DEFEND);
  e->ChangeToUnDefend();
  EXPECT_EQ(e->currentState, State::IDLE);
}

TEST_F(Hits, ADummyIgnoresLightStrongAndLastHitsButNotStuns) {
  auto* dummy = AddFighter<DumbPlayerController>({type_object::PLAYER, 3.0f, true, "Dummy"});
  Settle();
  dummy->GetLightAttack(10.0f, true);
  dummy->GetStrongAttack(10.0f);
  dummy->GetLastHit(10.0f);
  EXPECT_FLOAT_EQ(playerHealth.value, 100.0f);
  EXPECT_EQ(dummy->currentState, State::IDLE);
  // The three-argument strong hit is not among those ignored: it takes 10 and the stun 5, so 100
  // falls to 85.
  dummy->GetStrongAttack(10.0f, 0.0f, 0.0f);
  dummy->GetStunForever(5.0f);
  EXPECT_FLOAT_EQ(playerHealth.value, 85.0f);
  EXPECT_EQ(dummy->currentState, State::STUN);
}

}  // namespace
}  // namespace tempest::game::testing
