/*
 * Runs a fighter as a state machine around currentState, with jumping tracked apart in isJumping
 * so that a fighter can move while airborne. Awake gathers components and tuning, Start binds the
 * side's health and stamina, and Update advances the current state, then the combo window, input
 * and stamina recovery. Moves, jumps and landings change state through guarded methods that stop
 * running routines first. Facing, physics layer and forward rays depend on the side and on the
 * configured rotation for right.
 */
#include "game/fighter/player_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/ghosting_container.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/fighter_ai.h"
#include "game/fighter/layer_collision_controller.h"
#include "game/fighter/push_forward.h"

namespace tempest::game {
namespace {

using State = PlayerController::type_state;

bool In(State s, std::initializer_list<State> set) {
  for (State t : set)
    if (s == t) return true;
  return false;
}

// The % operator keeps the sign in C++, hence the added turn: -90 becomes 270, 360 becomes 0 and
// 450 becomes 90.
int NormalisedDegrees(int degrees) { return ((degrees % 360) + 360) % 360; }

}  // namespace

// --- Wake, first frame, each frame ----------------------------------------------------------

void PlayerController::Awake() {
  AbstractCharacterControler::Awake();
  instance = this;
  pushForward = GetComponent<PushForward>();
  _gcContainer = GetComponent<GhostingContainer>();
  box2D = GetComponent<engine::BoxCollider2D>();
  aiController = GetComponent<FighterAI>();
  chargeLoopSound = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* a = chargeLoopSound.get()) a->SetEnabled(false);
  // A renderer that is already set is kept; the one on this object is just the fallback.
  if (!_srSpriteRenderer) _srSpriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The config overwrites the movement and force values field by field; without one they keep
  // whatever they held before waking.
  if (CharacterDataConfig* c = dataConfig.get()) {
    normalMoveSpeed = c->normalMoveSpeed;
    fastMoveSpeed = c->fastMoveSpeed;
    jumpForce = c->jumpForce;
    shockXForce = c->shockXForce;
    shockYFoce = c->shockYForce;
    pushBackForce = c->pushBackForce;
    lightPushBackForce = c->lightPushBackForce;
  } else {
    engine::Log("Data config not set ");
  }
  originPosition = transform().position();
  // Filling the values on wake matters because ChangeToIdle and Update dereference health and
  // stamina without a null check.
  EnsureValues();
}

// Points each unset reference at a value owned by this fighter. A reference that is already set is
// left alone, so calling this again changes nothing.
void PlayerController::EnsureValues() {
  auto ensure = [this](engine::AssetRef<FloatValue>& ref, OwnValue& own, const char* what) {
    if (ref) return;
    engine::Log(gameObject().name() + ": no " + what + " value set; the fighter keeps one of its own");
    ref = &own.value;
  };
  ensure(max_health, ownMaxHealth_, "max_health");
  ensure(max_stamina, ownMaxStamina_, "max_stamina");
  ensure(fastMoveStaminaConsume, ownFastMoveCost_, "fastMoveStaminaConsume");
  // Until the first frame picks the side's shared values the fighter counts on its own.
  if (!health) health = &ownHealth_.value;
  if (!stamina) stamina = &ownStamina_.value;
}

void PlayerController::Start() {
  // Again when the spawner took it: the HUD's first frame empties the energy bar, and a fighter
  // starts its fight full.
  TakeSide();
  // An enemy fighter defends by reflex from its first frame; the player's does not.
  if (FighterAI* ai = aiController.get())
    if (currentTypeObject == type_object::ENEMY || currentTypeObject == type_object::PLAYER)
      ai->SetDefendReflex(currentTypeObject == type_object::ENEMY);
}

// Binds health and stamina to the values of the fighter's side, moves it to that side's layer and
// refills both. A fighter on neither side keeps the references it got on wake but is still
// refilled.
void PlayerController::TakeSide() {
  auto side = [this](engine::AssetRef<FloatValue>& data, engine::AssetRef<FloatValue>& into, OwnValue& own,
                     const char* what) {
    if (data) {
      into = data.get();
    } else {
      engine::Log(gameObject().name() + ": no " + what + " set; the fighter keeps one of its own");
      into = &own.value;
    }
  };
  if (currentTypeObject == type_object::ENEMY) {
    side(enemyHealthData, health, ownHealth_, "enemyHealthData");
    side(enemyStaminaData, stamina, ownStamina_, "enemyStaminaData");
    LayerCollisionController::ChangeLayer(gameObject(), LayerCollisionController::normalLayerNameEnemy);
  } else if (currentTypeObject == type_object::PLAYER) {
    side(playerHealthData, health, ownHealth_, "playerHealthData");
    side(playerStaminaData, stamina, ownStamina_, "playerStaminaData");
    LayerCollisionController::ChangeLayer(gameObject(), LayerCollisionController::normalLayerNamePlayer);
  }
  // The refill writes through the reference, so everything that reads the side's shared value sees
  // the full amount too. It has to follow the binding above, or it would fill the old value.
  health->value = max_health->value;
  stamina->value = max_stamina->value;
}

void PlayerController::Update() {
  const float dt = engine::Time().deltaTime;
  switch (currentState) {
    case State::IDLE:
      // A person's fighter turns to the enemy by itself; one the computer drives turns as its AI says.
      if (currentTypeObject == type_object::PLAYER && !autoController)
        if (const FightArena* a = arena.get())
          if (const std::optional<bool> right = a->IsEnemyToTheRight()) ChangeDirection(*right ? "right" : "left");
      break;
    case State::FAST_MOVING:
      DecreaseFastMoveEnergy();
      MoveStep(dt);
      break;
    case State::MOVING:
      MoveStep(dt);
      break;
    case State::DASHING:
      timeInState += dt;
      MoveStep(dt);
      // A dash by a person's fighter turns into an attack as soon as an opponent is within
      // dashAtkLength ahead; a computer-driven one gets no such help here.
      if (currentTypeObject == type_object::PLAYER && !autoController && IsCastTarget(dashAtkLength)) Attack();
      if (timeInState >= dashTime) ChangeToIdle();
      break;
    case State::DEFEND:
      if (currentTypeObject == type_object::PLAYER && !autoController) {
        // Defending costs a person's fighter one stamina unit per second, so 3 units last about 3
        // seconds; at 0 the guard drops to idle. Computer-driven fighters pay nothing.
        stamina->value -= dt;
        if (stamina->value <= 0.0f) ChangeToIdle();
      }
      break;
    default:
      break;
  }
  // The window runs down before the attack below, so a chain that expires this frame has already
  // gone back to its first step.
  combo_.Tick(dt);
  ProcessInput();
  if (isDoingCombo) Attack();
  // The state is read again after input and attacks, so a guard raised this frame already blocks
  // recovery. Recovery is capped at the maximum: at 99.9 of 100, a gain of 0.3 ends at 100.
  if (currentState != State::DEFEND) {
    stamina->value += dt * recoverDefendSpeed;
    if (stamina->value > max_stamina->value) stamina->value = max_stamina->value;
  }
}

void PlayerController::MoveStep(float dt) {
  // Art drawn facing left turns to face right, so its own x axis points backwards.
  const float m = rightRotationY != 0 ? -1.0f : 1.0f;
  // The move is along the fighter's own x axis, so rotation decides the world direction. With
  // rightRotationY 180, dt 0.02 and speed 5, the local step is -0.1, which the half turn makes
  // +0.1 in the world, to the right.
  transform().Translate({dt * moveSpeed * m, 0.0f, 0.0f}, engine::Space::Self);
  const FightArena* a = arena.get();
  if (!a) return;
  const glm::vec3 p = transform().position();
  // The position is written back just when the clamp changed x, so a fighter inside the bounds
  // keeps the result of the translation.
  if (const float x = a->ClampX(p.x); x != p.x) transform().SetPosition({x, p.y, 0.0f});
}

// --- Facing ---------------------------------------------------------------------------------

int PlayerController::GetIntDirection() const {
  // Rounding to whole degrees absorbs float error from the rotation, so 179.9999 still matches
  // 180. Both sides are normalised, so a configured -180 matches as well.
  const int y = NormalisedDegrees(static_cast<int>(std::lround(transform().eulerAngles().y)));
  return y == NormalisedDegrees(rightRotationY) ? 1 : -1;
}

void PlayerController::ChangeDirection(std::string_view direction) {
  // Facing is locked during a skill or stun, so a stick or AI turn cannot flip the fighter midway.
  // Otherwise, any word but "right" turns it left.
  if (In(currentState, {State::SKILL, State::STUN})) return;
  const int y = direction == "right" ? rightRotationY : leftRotationY;
  transform().SetEulerAngles({0.0f, static_cast<float>(y), 0.0f});
}

void PlayerController::SwitchDirection() { ChangeDirection(GetIntDirection() == 1 ? "left" : "right"); }

// Turns the fighter even in SKILL or STUN, and uses fixed angles of 0 and 180 instead of the
// configured rotations.
void PlayerController::ForceChangeDirection(std::string_view direction) {
  transform().SetEulerAngles({0.0f, direction == "right" ? 0.0f : 180.0f, 0.0f});
}

bool PlayerController::HasTouchEdgeScreen() const {
  const FighterAI* ai = aiController.get();
  return ai && ai->HasTouchEdgeScreen();
}

// --- Locomotion -----------------------------------------------------------------------------

void PlayerController::ProcessMoveRight() {
  // A fighter that is already running must ask for the fast move again, since ChangeToMove refuses
  // a walk from FAST_MOVING. Moving out of a guard or a charge also starts as a run.
  if (In(currentState, {State::FAST_MOVING, State::DEFEND, State::CHARGE}))
    ChangeToFastMoveRight();
  else
    ChangeToMoveRight();
  // A teleporting fighter refuses to move but still turns with the stick.
  if (isTeleporting) ChangeDirection("right");
}

void PlayerController::ProcessMoveLeft() {
  if (In(currentState, {State::FAST_MOVING, State::DEFEND, State::CHARGE}))
    ChangeToFastMoveLeft();
  else
    ChangeToMoveLeft();
  if (isTeleporting) ChangeDirection("left");
}

void PlayerController::ChangeToMoveRight() { ChangeToMove("right", false); }

void PlayerController::ChangeToMoveLeft() { ChangeToMove("left", false); }

void PlayerController::ChangeToFastMoveRight() { ChangeToMove("right", true); }

void PlayerController::ChangeToFastMoveLeft() { ChangeToMove("left", true); }

void PlayerController::ChangeToMove(const char* direction, bool fast) {
  if (currentState == State::STUN) return;
  // CHARGE is not among the states accepted below, so the move goes on only if UnCharge leaves the
  // fighter in one that is.
  if (currentState == State::CHARGE) UnCharge();
  const State moving = fast ? State::FAST_MOVING : State::MOVING;
  // Repeating the same kind of move is accepted, which lets a held stick turn the fighter.
  // Switching between walk and run is refused: from MOVING, a fast request returns here, and the
  // fighter must pass through idle first.
  if (!In(currentState, {State::IDLE, moving, State::DEFEND})) return;
  moveSpeed = fast ? fastMoveSpeed : normalMoveSpeed;
  StopRoutines();
  unGetDamageWhileLying = false;
  ChangeDirection(direction);
  if (fast) EnableGhostEffect();
  currentState = moving;
  // In the air the jump clip keeps playing; OnCollisionEnter2D starts "Move" on landing if the
  // fighter is still walking.
  if (!isJumping) Play(fast ? "FastMove" : "Move");
}

void PlayerController::StopMove() {
  // Other states are left alone, so releasing the stick does not cancel an attack, a skill or a
  // guard.
  if (IsMoving()) ChangeToIdle();
}

bool PlayerController::IsMoving() const {
  return currentState == State::MOVING || currentState == State::FAST_MOVING;
}

void PlayerController::ChangeToIdle() {
  // A fighter without health never gets back to idle this way, so a late routine or landing cannot
  // make it stand up.
  if (health->value <= 0.0f) return;
  StopRoutines();
  if (GhostingContainer* g = _gcContainer.get()) g->StopEffect();
  unGetDamageWhileLying = false;
  currentState = State::IDLE;
  // This has no effect while isJumping is set, so an airborne fighter that goes idle stays on its
  // jump layer until it lands.
  ChangeToNormalLayer();
  isTeleporting = false;
  if (!isJumping) Play("Idle");
}

void PlayerController::Jump() {
  if (currentState == State::STUN) return;
  if (currentState == State::CHARGE) UnCharge();
  if (!In(currentState, {State::IDLE, State::MOVING, State::FAST_MOVING, State::DEFEND})) return;
  // A refused extra jump still counts and still interrupts the fighter's routines.
  ++currentNumJump;
  StopRoutines();
  unGetDamageWhileLying = false;
  // With maxNumJump 2, the third press raises the count to 3 and stops here without any force. The
  // count goes back to 0 on landing.
  if (currentNumJump > maxNumJump) return;
  isJumping = true;
  ChangeToStaticBody();
  ChangeToDynamicBody();
  ApplyForce({0.0f, jumpForce});
  Play("Jump");
  // ChangeToNormalLayer returns early while isJumping is set, so it cannot undo this layer before
  // the ground contact clears the flag.
  ChangeToInvisibleLayer();
  OnJumpSuccess.Invoke();
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ground")) return;
  if (isJumping) {
    // The flag must be cleared before ChangeToIdle, which otherwise would skip both the idle clip
    // and the return to the normal layer. A walking fighter keeps walking, a stunned one stays
    // stunned, and a running one drops to idle.
    isJumping = false;
    currentNumJump = 0;
    if (currentState == State::MOVING)
      Play("Move");
    else if (currentState != State::STUN)
      ChangeToIdle();
  }
  // Runs on each ground contact, jump or not, so a fighter on another layer returns to its side's
  // layer when it touches down.
  ChangeToNormalLayer();
}

void PlayerController::StartEnd() { Play("Idle"); }

void PlayerController::Play(std::string_view state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

// --- Body -----------------------------------------------------------------------------------

void PlayerController::ChangeToStaticBody() {
  if (engine::Rigidbody2D* rb = rig2d.get()) rb->SetBodyType(engine::RigidbodyType2D::Static);
}

void PlayerController::ChangeToDynamicBody() {
  if (engine::Rigidbody2D* rb = rig2d.get()) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void PlayerController::SetVelocityZero() {
  if (engine::Rigidbody2D* rb = rig2d.get()) rb->SetVelocity({0.0f, 0.0f});
}

void PlayerController::ApplyForce(glm::vec2 force) {
  if (engine::Rigidbody2D* rb = rig2d.get()) rb->AddForce(force, engine::ForceMode2D::Force);
}

void PlayerController::ActiveAI() {
  if (FighterAI* ai = aiController.get()) ai->Activate();
}

// --- Layers and rays ------------------------------------------------------------------------

void PlayerController::ChangeToNormalLayer() {
  if (isJumping) return;
  if (currentTypeObject == type_object::ENEMY)
    LayerCollisionController::ChangeLayer(gameObject(), LayerCollisionController::normalLayerNameEnemy);
  else if (currentTypeObject == type_object::PLAYER)
    LayerCollisionController::ChangeLayer(gameObject(), LayerCollisionController::normalLayerNamePlayer);
}

void PlayerController::ChangeToInvisibleLayer() {
  LayerCollisionController::ChangeLayer(gameObject(), LayerCollisionController::invisibleLayerName);
}

void PlayerController::ChangeToTeleportLayer() {
  LayerCollisionController::ChangeLayer(gameObject(), LayerCollisionController::teleportName);
}

void PlayerController::RemoveComponentWhenDie() { ChangeToInvisibleLayer(); }

glm::vec2 PlayerController::RayOrigin() const {
  // The collider's centre puts the ray at body height; without a collider the ray starts at the
  // object's position.
  if (const engine::BoxCollider2D* b = box2D.get()) return b->bounds().center;
  return glm::vec2(transform().position());
}

// The result refers to the member buffer viewHits_, which the next cast reuses, so finish with the
// hits or copy them before casting again.
const std::vector<engine::RaycastHit2D>& PlayerController::CastView(float castLength) {
  const glm::vec2 dir(GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
  engine::Physics2D::RaycastAll(RayOrigin(), dir, castLength, engine::Physics2D::DefaultRaycastLayers, viewHits_);
  return viewHits_;
}

bool PlayerController::IsCastTarget(float rayCastLength) {
  for (const engine::RaycastHit2D& hit : CastView(rayCastLength))
    if (OpponentOf(hit)) return true;
  return false;
}

PlayerController* PlayerController::OpponentOf(const engine::RaycastHit2D& hit) const {
  engine::GameObject* o = hit.gameObject;
  // A hit may carry just its collider, in which case the collider's object stands in.
  if (!o && hit.collider) o = &hit.collider->gameObject();
  if (!o) return nullptr;
  PlayerController* pc = o->GetComponent<PlayerController>();
  // Comparing sides also rules out this fighter itself, whose own collider the ray may start
  // inside, as well as its teammates.
  return pc && pc->currentTypeObject != currentTypeObject ? pc : nullptr;
}

}  // namespace tempest::game
