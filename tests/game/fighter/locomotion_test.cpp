// The fighter's state machine and locomotion: wake set-up, moving and running, jumps and
// landing, facing, the stage clamp and the keyboard bindings.
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/joystick.h"
#include "game/fighter/better_jump.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

// Drives single fighters through the state machine and checks state, facing, clip, position and
// layer after each order. Orders come either as direct calls on PlayerController or, in the
// Keyboard tests, as key presses that need a frame before the fighter reacts. Many tests write
// currentState or the shared health directly to reach a starting point without playing the way
// there. Settle runs before the orders, and ChangeToIdle is used between steps because several
// orders are refused from a state other than idle.
class Locomotion : public FightTest {};

TEST_F(Locomotion, WakeCopiesTheDataConfigOrLogsItsAbsence) {
  PlayerController* without = AddPlayer();
  EXPECT_TRUE(engine::LogRing::Contains("Data config not set "));
  EXPECT_FLOAT_EQ(without->normalMoveSpeed, 3.0f);  // the template's own values stand

  CharacterDataConfig config;
  config.normalMoveSpeed = 1;
  config.fastMoveSpeed = 2;
  config.jumpForce = 3;
  config.shockXForce = 4;
  config.shockYForce = 5;
  config.pushBackForce = 6;
  config.lightPushBackForce = 7;
  auto o = std::make_unique<engine::GameObject>("Configured");
  auto* pc = o->AddComponent<PlayerController>();
  // The config goes in before Adopt, since the copied values are checked right after it without
  // running a frame.
  pc->dataConfig = &config;
  world.Adopt(std::move(o));
  // Seven different values, so two fields copied the wrong way round would fail the comparison.
  EXPECT_EQ((std::vector<float>{pc->normalMoveSpeed, pc->fastMoveSpeed, pc->jumpForce, pc->shockXForce,
                                pc->shockYFoce, pc->pushBackForce, pc->lightPushBackForce}),
            (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
}

// One stick push to the right: the state it starts in, the state it must leave behind, and whether
// the fighter is flagged as teleporting meanwhile.
struct StickCase {
  State from;
  State expected;
  bool teleporting;
};

class StickRight : public FightTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickRight, WalksRunsOrRefusesByState) {
  const StickCase c = GetParam();
  // Facing left at the start makes a turn to the right visible; a refused push leaves the
  // direction at -1.
  PlayerController* p = AddPlayer(0.0f, /*faceRight=*/false);
  Settle();
  // The state is written directly, so nothing that normally accompanies entering it has happened.
  p->currentState = c.from;
  p->isTeleporting = c.teleporting;
  p->ProcessMoveRight();
  EXPECT_EQ(p->currentState, c.expected);
  // Facing and state are separate outcomes. A teleporting fighter turns to 1 though its state
  // stays TELEPORTING, while an attacking one keeps both its state and -1.
  const bool turns = c.expected == State::MOVING || c.expected == State::FAST_MOVING || c.teleporting;
  EXPECT_EQ(p->GetIntDirection(), turns ? 1 : -1);
  if (c.expected == State::MOVING) {
    EXPECT_EQ(Playing(*p), "Move");
  }
  if (c.expected == State::FAST_MOVING) {
    EXPECT_EQ(Playing(*p), "FastMove");
    EXPECT_FLOAT_EQ(p->moveSpeed, p->fastMoveSpeed);
    EXPECT_TRUE(p->GetComponent<GhostingContainer>()->hasStarted());
  }
}

// Idle leads to a walk, while defending or charging leads straight to a run. A walk or run already
// under way carries on, and the remaining states refuse the push.
INSTANTIATE_TEST_SUITE_P(
    Fighter, StickRight,
    ::testing::Values(StickCase{State::IDLE, State::MOVING, false}, StickCase{State::MOVING, State::MOVING, false},
                      StickCase{State::DEFEND, State::FAST_MOVING, false},
                      StickCase{State::CHARGE, State::FAST_MOVING, false},
                      StickCase{State::FAST_MOVING, State::FAST_MOVING, false},
                      StickCase{State::ATTACKING, State::ATTACKING, false},
                      StickCase{State::DASHING, State::DASHING, false}, StickCase{State::SKILL, State::SKILL, false},
                      StickCase{State::STUN, State::STUN, false},
                      StickCase{State::TELEPORTING, State::TELEPORTING, true}));

TEST_F(Locomotion, WalkingCarriesTheFighterForwardEitherWayTheArtFaces) {
  for (int artFacesLeft = 0; artFacesLeft < 2; ++artFacesLeft) {
    // The two passes share one world, so their walkers are placed 20 units apart, well beyond the
    // 3 units each one covers.
    PlayerController* p = AddFighter({type_object::PLAYER, artFacesLeft ? 10.0f : -10.0f, true, "Walker"});
    // Swapping the two y rotations models art drawn facing left. GetIntDirection must still report
    // 1 for right, and the walk must still go toward positive x.
    if (artFacesLeft) {
      p->rightRotationY = 180;
      p->leftRotationY = 0;
    }
    Settle();
    p->ChangeToMoveRight();
    EXPECT_EQ(p->GetIntDirection(), 1);
    const float x0 = X(*p);
    Seconds(1.0f);
    // One second at the template's speed of 3 covers 3 units. The tolerance is a little more than
    // one frame's step, 3 / 60 = 0.05.
    EXPECT_NEAR(X(*p) - x0, 3.0f, 0.06f) << "art faces left: " << artFacesLeft;
    p->ChangeToMoveLeft();
    EXPECT_EQ(p->GetIntDirection(), -1);
    Seconds(1.0f);
    EXPECT_NEAR(X(*p) - x0, 0.0f, 0.1f) << "art faces left: " << artFacesLeft;
  }
}

TEST_F(Locomotion, OwnMovementStopsOnTheStageBoundWithZeroDepth) {
  AddArena(-2.0f, 2.0f);
  PlayerController* p = AddPlayer(1.8f);
  Settle();
  // The depth of 0.4 is there to be cleared: the fighter's own movement has to bring z back to 0
  // as well as clamp x.
  p->transform().SetPosition({1.8f, p->transform().position().y, 0.4f});
  p->ChangeToMoveRight();
  // Unclamped, half a second at speed 3 would carry the fighter from 1.8 to 3.3, well past the
  // bound at 2.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(X(*p), 2.0f);
  EXPECT_FLOAT_EQ(p->transform().position().z, 0.0f);
  p->ChangeToFastMoveLeft();  // a run is not taken up from a walk
  EXPECT_EQ(p->currentState, State::MOVING);
  p->ChangeToIdle();
  p->ChangeToFastMoveLeft();
  // The run has 4 units to cross, from bound to bound, and one second is enough to reach the far
  // side and be held there.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(X(*p), -2.0f);
}

TEST_F(Locomotion, ThirdJumpIsRefusedButStillInterrupts) {
  PlayerController* p = AddPlayer();
  Settle();
  p->Jump();
  EXPECT_TRUE(p->isJumping);
  EXPECT_EQ(Playing(*p), "Jump");
  EXPECT_EQ(p->gameObject().layer(), Layer("PlayerUsingSkill"));
  Frames(10);
  p->Jump();  // the double jump
  EXPECT_EQ(p->jumpsSinceLanding(), 2);
  Frames(2);
  const float rising = p->rig2d->velocity().y;
  EXPECT_GT(rising, 5.0f);

  p->ReturnIdleAfterAttack();  // a routine of the fighter's own, waiting
  p->unGetDamageWhileLying = true;
  ASSERT_EQ(world.routines().count(), 1);
  // The refused jump still raises the count to 3, stops the waiting routine and clears the lying
  // protection. What it leaves out is the upward push.
  p->Jump();
  EXPECT_EQ(p->jumpsSinceLanding(), 3);
  EXPECT_EQ(world.routines().count(), 0);
  EXPECT_FALSE(p->unGetDamageWhileLying);
  // One frame lets gravity act. A third push would have raised the speed above the value stored
  // before, so a lower one proves there was none.
  Frames(1);
  EXPECT_LT(p->rig2d->velocity().y, rising);  // no third push up

  // Landing is awaited instead of timed, with 240 as the limit, so the test does not depend on the
  // exact length of the flight.
  ASSERT_GT(engine::HeadlessRunner(world).RunUntil([&] { return !p->isJumping; }, 240), 0);
  EXPECT_EQ(p->jumpsSinceLanding(), 0);
  EXPECT_EQ(p->gameObject().layer(), Layer("Player"));
  p->Jump();
  EXPECT_TRUE(p->isJumping);  // the count starts again
}

TEST_F(Locomotion, LandingKeepsAWalkButEndsARun) {
  PlayerController* walker = AddFighter({type_object::PLAYER, -5.0f, true, "Walker"});
  PlayerController* runner = AddFighter({type_object::PLAYER, 5.0f, true, "Runner"});
  Settle();
  walker->ChangeToMoveRight();
  // The run is ordered from idle, because it would be refused from a walk. Both fighters then jump
  // in the same frame and differ only in the state they carry into the air.
  runner->ChangeToFastMoveRight();
  walker->Jump();
  runner->Jump();
  EXPECT_EQ(walker->currentState, State::MOVING);  // a jump changes no state
  engine::HeadlessRunner(world).RunUntil([&] { return !walker->isJumping && !runner->isJumping; }, 240);
  EXPECT_EQ(walker->currentState, State::MOVING);
  EXPECT_EQ(Playing(*walker), "Move");
  EXPECT_EQ(runner->currentState, State::IDLE);
  EXPECT_EQ(Playing(*runner), "Idle");
}

TEST_F(Locomotion, FacingRefusalsAndTheForcedTurn) {
  PlayerController* p = AddPlayer();
  Settle();
  // The fighter starts facing right, so this flip gives the -1 that the loop's refusals are
  // measured against.
  p->SwitchDirection();
  EXPECT_EQ(p->GetIntDirection(), -1);
  for (State s : {State::SKILL, State::STUN}) {
    p->currentState = s;
    p->ChangeDirection("right");
    p->SwitchDirection();
    EXPECT_EQ(p->GetIntDirection(), -1);
    p->ForceChangeDirection("right");
    EXPECT_EQ(p->GetIntDirection(), 1);
    // Text other than "right" turns left here too, which also puts the direction back to -1 for
    // the next state in the loop.
    p->ForceChangeDirection("anything");
    EXPECT_EQ(p->GetIntDirection(), -1);
  }
  p->currentState = State::IDLE;
  p->ChangeDirection("up");  // any other text turns left
  EXPECT_EQ(p->GetIntDirection(), -1);
}

TEST_F(Locomotion, NoReturnToIdleWithoutHealth) {
  PlayerController* p = AddPlayer();
  Settle();
  p->ChangeToMoveRight();
  // The health is the shared value of the player's side. At 0 both ways back to idle are refused,
  // so the walk's state stays.
  playerHealth.value = 0.0f;
  p->ChangeToIdle();
  p->StopMove();
  EXPECT_EQ(p->currentState, State::MOVING);
}

TEST_F(Locomotion, MyGameObjectHidesShowsAndRestoresItsLookOffScreen) {
  auto o = std::make_unique<engine::GameObject>("Prop");
  o->transform().SetLocalScale({2.0f, 3.0f, 1.0f});
  // A turn of 180 degrees about y is what makes the prop report left, as -1 and as the vector (-1,
  // 0).
  o->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  auto* prop = o->AddComponent<MyGameObject>();
  engine::GameObject* live = world.Adopt(std::move(o));
  Frames(1);
  EXPECT_EQ(prop->GetIntDirection(), -1);
  EXPECT_EQ(prop->GetVectorDirection(), glm::vec2(-1.0f, 0.0f));
  live->transform().SetLocalScale({5.0f, 5.0f, 5.0f});
  prop->OnBecameInvisible();
  // The x and y scale from before the change to 5 come back, but z ends at 0 and not at its
  // earlier 1.
  EXPECT_EQ(live->transform().localScale(), glm::vec3(2.0f, 3.0f, 0.0f));
  EXPECT_EQ(sr->sprite, nullptr);
  prop->Hide();
  EXPECT_FALSE(live->activeSelf());
  prop->Show();
  EXPECT_TRUE(live->activeSelf());
  prop->Remove();
  // The removal is checked after a frame, not straight after the call.
  Frames(1);
  EXPECT_EQ(world.Find("Prop"), nullptr);
}

TEST_F(Locomotion, BetterJumpFallsHeavierThanItRises) {
  PlayerController* p = AddPlayer();
  p->GetComponent<engine::Rigidbody2D>();
  p->gameObject().AddComponent<BetterJump>();
  Settle();
  auto* rb = p->rig2d.get();
  p->Jump();
  Frames(3);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 2.0f);
  engine::HeadlessRunner(world).RunUntil([&] { return rb->velocity().y < 0.0f; }, 120);
  // The wait ends once the speed is negative. The extra frame gives BetterJump an update that
  // starts with the fighter already falling.
  Frames(1);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 4.5f);
}

// --- The keyboard bindings --------------------------------------------------------------

class Keyboard : public FightTest {
 protected:
  void SetUp() override {
    controls = AddArena(-8.0f, 8.0f, GameMode::TESTTING)->GetComponent<TestControls>();
    p = AddPlayer();
    Settle();
  }
  // The key stays down until Release is called for it. The frame run here is what lets the
  // controls see the press.
  void Press(engine::Key k) {
    input().PressKey(k);
    Frames(1);
  }
  void Release(engine::Key k) {
    input().ReleaseKey(k);
    Frames(1);
  }
  TestControls* controls = nullptr;
  PlayerController* p = nullptr;
};

TEST_F(Keyboard, BindingsDriveThePlayersFighter) {
  using engine::Key;
  Press(Key::G);
  EXPECT_EQ(p->currentState, State::DEFEND);
  EXPECT_TRUE(p->isDefend);
  Release(Key::G);
  EXPECT_EQ(p->currentState, State::IDLE);

  Press(Key::Right);
  EXPECT_EQ(p->currentState, State::MOVING);
  // The key is still held, so the walk must outlast the frame in which it went down.
  Frames(5);
  EXPECT_EQ(p->currentState, State::MOVING);
  Release(Key::Right);
  EXPECT_EQ(p->currentState, State::IDLE);

  Press(Key::C);
  EXPECT_EQ(p->currentState, State::CHARGE);
  Release(Key::C);
  EXPECT_EQ(p->currentState, State::IDLE);

  Press(Key::A);
  EXPECT_TRUE(p->isDoingCombo);
  EXPECT_EQ(p->currentState, State::ATTACKING);
  EXPECT_EQ(Playing(*p), "Attack1");
  Release(Key::A);
  // Letting go ends only the combo request. The attack step itself has not finished, hence the
  // explicit return to idle before the next key.
  EXPECT_FALSE(p->isDoingCombo);
  p->ChangeToIdle();

  Press(Key::K);
  EXPECT_EQ(p->currentState, State::STUN);
  // The key costs the player's own side 5 of its 100 health and leaves the fighter stunned.
  EXPECT_FLOAT_EQ(playerHealth.value, 95.0f);
  p->ChangeToIdle();

  Press(Key::T);
  EXPECT_EQ(p->currentState, State::TELEPORTING);
  p->ChangeToIdle();

  Press(Key::Q);
  EXPECT_EQ(p->currentState, State::DASHING);
  p->ChangeToIdle();

  Press(Key::D);  // the test mode lets a slot that is not ready cast
  EXPECT_EQ(p->currentState, State::SKILL);
  EXPECT_EQ(Playing(*p), "Skill2");
  p->ChangeToIdle();

  Press(Key::Space);
  EXPECT_TRUE(p->isJumping);
  // The same key as on the ground gives a jump attack in the air, and the combo flag stays off
  // although the key is held.
  Press(Key::A);
  EXPECT_EQ(Playing(*p), "JumpAttack");
  EXPECT_FALSE(p->isDoingCombo);
}

TEST_F(Keyboard, TheStickWalksAndItsRestStopsAWalkButNotOneTheArrowsHold) {
  using engine::Key;
  auto stick = std::make_unique<engine::GameObject>("Stick");
  stick->AddComponent<engine::Joystick>();
  world.Adopt(std::move(stick));
  input().ConnectGamepad(0);
  input().GamepadAxisTo(0, engine::GamepadAxis::LeftX, -1.0f);  // a pad drives the stick at rest
  Frames(1);
  EXPECT_EQ(p->currentState, State::MOVING);
  EXPECT_EQ(p->GetIntDirection(), -1);
  input().GamepadAxisTo(0, engine::GamepadAxis::LeftX, 0.0f);
  Frames(1);
  EXPECT_EQ(p->currentState, State::IDLE);
  Press(Key::Right);
  // The stick rests during all of these frames, and its rest must not cancel the walk that the
  // arrow key holds.
  Frames(10);
  EXPECT_EQ(p->currentState, State::MOVING);
  EXPECT_EQ(p->GetIntDirection(), 1);
  // The walk clip ran on: a stop and restart every frame would keep it at its first frame.
  EXPECT_GT(p->animator->normalizedTime(), 9.0f / 60.0f);
  Release(Key::Right);
  EXPECT_EQ(p->currentState, State::IDLE);
}

TEST_F(Keyboard, NothingActsBeforeTheFightStartsOrForAnAutoFighter) {
  using engine::Key;
  controls->started = false;
  Press(Key::G);
  Press(Key::Right);
  EXPECT_EQ(p->currentState, State::IDLE);
  controls->started = true;
  // Both switches change before the next frame, and G and Right are still held from above. That
  // frame therefore runs with three keys down, and the fighter must ignore them all.
  p->autoController = true;
  Press(Key::Q);
  EXPECT_EQ(p->currentState, State::IDLE);
}

TEST_F(Keyboard, TheEnemyAnswersOnlyItsSkillKey) {
  using engine::Key;
  PlayerController* e = AddEnemy(4.0f);
  Settle();
  Press(Key::G);
  EXPECT_EQ(e->currentState, State::IDLE);
  // Releasing G brings the player back to idle, which the last check needs in order to show that O
  // moved the enemy alone.
  Release(Key::G);
  Press(Key::O);
  EXPECT_EQ(e->currentState, State::SKILL);
  EXPECT_EQ(Playing(*e), "Skill3");
  EXPECT_EQ(p->currentState, State::IDLE);
}

}  // namespace
}  // namespace tempest::game::testing
