// PlayerController: melee attacks, combos, the jump attack, the dash attack and the hit casts.
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/sound_manager.h"
#include "game/effects/effects_helper.h"
#include "game/effects/ghosting_container.h"
#include "game/effects/time_stop.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/push_forward.h"
#include "game/support/vector2_extension.h"

namespace tempest::game {
namespace {

using State = PlayerController::type_state;

// Damage of one entry of an authored damage list; a list too short for its combo or skill
// is bad content: the blow lands for 0 and the log says so.
float DamageAt(const std::vector<float>& list, std::int32_t index, const std::string& owner, const char* field) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
  engine::Log(owner + ": " + field + " has no entry " + std::to_string(index) + "; the blow deals 0");
  return 0.0f;
}

}  // namespace

// Starts one blow at a time: ATTACKING turns further calls away until ReturnIdleAfterAttackRoutine
// puts the state back to IDLE. In the air the call becomes a jump attack, and a charge is ended
// before the blow is chosen.
void PlayerController::Attack() {
  if (currentState == State::SKILL || currentState == State::STUN) return;
  if (isJumping) {
    JumpAttack();
    return;
  }
  if (currentState == State::CHARGE) UnCharge();
  if (currentState == State::ATTACKING) return;
  // Stopping the routines first keeps a return to idle left over from the previous blow from
  // cutting this one short, since that routine does not check for ATTACKING.
  StopRoutines();
  if (PushForward* push = pushForward.get()) push->StartPush();
  EnableGhostEffect();
  unGetDamageWhileLying = false;
  const Combo::Blow blow = combo_.Next(maxTypeAtk, MAX_COMBO_TIME);
  currentState = State::ATTACKING;
  // blow.step counts from 0 and the clips from 1: step 0 takes attackDamages[0] and plays Attack1.
  // CastHits later reads the damage stored here.
  currentAtkDamage = DamageAt(attackDamages, blow.step, gameObject().name(), "attackDamages");
  Play("Attack" + std::to_string(blow.step + 1));
  if (blow.last) onComboEnded.Invoke();
}

// On the ground a press only raises isDoingCombo, which ReadKeyboard lowers when the key is
// released; the blow itself is not started here.
void PlayerController::PressAttack() {
  if (currentState == State::SKILL) onCastTapped.Invoke();
  if (isJumping)
    JumpAttack();
  else
    isDoingCombo = true;
}

void PlayerController::JumpAttack() {
  if (isJumpingAtk || currentState == State::STUN) return;
  Play("JumpAttack");
  if (SoundManager* sm = SoundManager::Instance.get()) sm->MakeAttackSound1();
  // The jump attack shares entry 2, the damage of the combo's third step.
  currentAtkDamage = DamageAt(attackDamages, 2, gameObject().name(), "attackDamages");
  ChangeToStaticBody();  // hangs in the air until the clip makes the body dynamic again
}

bool PlayerController::CanDash() const { return stamina->value >= dashStaminaConsume; }

// Takes the cost without checking it; CanDash is the matching test.
void PlayerController::DecreaseDashEnergy() { stamina->value -= dashStaminaConsume; }

void PlayerController::DashAttack() {
  if (currentState == State::STUN || stamina->value < dashStaminaConsume) return;
  if (currentState == State::CHARGE) UnCharge();
  // UnCharge has run by now, so a charging fighter gets through only if that left it in one of
  // these four states. Stamina is paid after this test, so a refused dash costs nothing.
  if (!(currentState == State::IDLE || currentState == State::MOVING || currentState == State::ATTACKING ||
        currentState == State::DEFEND))
    return;
  StopRoutines();
  SetVelocityZero();
  if (SoundManager* sm = SoundManager::Instance.get()) sm->MakeDashSound();
  stamina->value -= dashStaminaConsume;
  EnableGhostEffect();
  unGetDamageWhileLying = false;
  moveSpeed = dashSpeed;
  onDustRaised.Invoke();
  currentState = State::DASHING;
  timeInState = 0.0f;
  OnDashAttackSuccess.Invoke();
  if (!isJumping) Play("Move");
}

void PlayerController::CastAttack(std::int32_t isStrongAtk) { CastHits(AttackDirection(), false, isStrongAtk); }

glm::vec2 PlayerController::AttackDirection() const {
  const bool faceRight = GetIntDirection() == 1;
  const glm::vec2 facing(faceRight ? 1.0f : -1.0f, 0.0f);
  return Vector2Extension::Rotate(facing, attackAngle, !faceRight);
}

void PlayerController::CastLastHit() {
  CastHits({GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f}, true, 0);
}

// Strikes with currentAtkDamage, so the attack must store it before the cast. The ray is kept in
// lastBlowRay_ before onBlowCast is raised, and that event comes even when nothing is hit;
// OnAttackSuccess comes once per opponent struck.
void PlayerController::CastHits(glm::vec2 direction, bool lastHit, std::int32_t isStrongAtk) {
  lastBlowRay_ = {RayOrigin(), direction, attackLength};
  engine::Physics2D::RaycastAll(lastBlowRay_.origin, direction, attackLength, engine::Physics2D::DefaultRaycastLayers, hits);
  onBlowCast.Invoke();
  // Every opponent on the ray is struck, not only the first.
  for (std::size_t i = 0; i < hits.size(); ++i) {
    PlayerController* target = OpponentOf(hits[i]);
    if (!target) continue;
    SpecialEffectsHelper* effects = SpecialEffectsHelper::Instance.get();
    if (lastHit) {
      if (effects) effects->GenRandomSkillEffect(&target->gameObject());
      onHitLanded.Invoke();
      TurnToFace(*target);
      // A draw of 0.7 gives a strong hit and 0.3 the last hit; exactly 0.45 also gives the last
      // hit.
      if (world()->random().Value() > 0.45f)
        target->GetStrongAttack(currentAtkDamage);
      else
        target->GetLastHit(currentAtkDamage);
    } else {
      // StopHitEffect raises onHitLanded itself; the last-hit branch raises it directly and so
      // does without the time stop.
      StopHitEffect();
      if (effects) effects->GenerateRandomPositionEffectFromList(target->transform().position());
      TurnToFace(*target);
      if (isStrongAtk != 0)
        target->GetStrongAttack(currentAtkDamage);
      else
        target->GetLightAttack(currentAtkDamage, true);
    }
    OnAttackSuccess.Invoke();
  }
}

// Goes by the striker's facing, not by positions: a striker facing right turns the target left.
void PlayerController::TurnToFace(PlayerController& target) const {
  target.ChangeDirection(GetIntDirection() == 1 ? "left" : "right");
}

void PlayerController::ReturnIdleAfterAttack() { StartRoutine(ReturnIdleAfterAttackRoutine()); }

engine::Routine PlayerController::ReturnIdleAfterAttackRoutine() {
  currentState = State::IDLE;  // the next combo step may start at once
  co_await engine::WaitForSeconds{delayTimeAtk};
  // States entered during the wait are kept: a dash, skill or stun begun meanwhile must not be
  // replaced by idle.
  if (currentState != State::DASHING && currentState != State::SKILL && currentState != State::STUN)
    ChangeToIdle();
}

void PlayerController::StopHitEffect() {
  if (TimeStop* ts = GetComponent<TimeStop>()) ts->StopTime(ChangeTime, RestoreSpeed, Delay);
  onHitLanded.Invoke();  // the camera shakes
}

void PlayerController::EnableGhostEffect() {
  if (GhostingContainer* g = _gcContainer.get())
    g->Init(MaxGhosts, SpawnRate, _srSpriteRenderer.get(), EffectDuration, GhostTintColor);
}

void PlayerController::DisableGhostEffect() {
  if (GhostingContainer* g = _gcContainer.get()) g->StopEffect();
}

}  // namespace tempest::game
