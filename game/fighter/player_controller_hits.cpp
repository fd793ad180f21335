// PlayerController: taking hits (the hit rules decide, the fighter reacts), knock-downs, stuns,
// death and the defend actions.
#include "engine/core/world.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {
namespace {
using State = PlayerController::type_state;
}  // namespace

// With defendValue 0.25, a hit of 20 takes 5 health and a fixed 0.2 stamina. Neither value is held
// at zero here, so health may go negative, and IsDie counts that as dead.
void PlayerController::DecreaseHealth(float damage) {
  if (isDefend) {
    health->value -= defendValue * damage;
    stamina->value -= kDefendedHitStamina;
  } else {
    health->value -= damage;
  }
}

bool PlayerController::IsDie() const { return health->value <= 0.0f; }

void PlayerController::PushBackwards(float force) {
  // A positive force always means away from the facing: 5 gives -5 on x when facing right and +5
  // when facing left.
  ApplyForce({GetIntDirection() == 1 ? -force : force, 0.0f});
}

FighterCondition PlayerController::Condition() const {
  // The values are matched by position, so their order must follow the members of
  // FighterCondition.
  return {IsDie(), unGetDamageWhileLying, isImmortal, unShockable, isDefend, currentState == State::SKILL};
}

void PlayerController::TakeHit(const Hit& hit) {
  const HitRule& rule = RuleFor(hit.kind);
  if (rule.Refuses(Condition())) return;
  if (rule.dealsDamage) {
    DecreaseHealth(hit.damage);
    // A hit of 30 on 10 health gives -20, which becomes 1 here, before the reaction is chosen, so
    // the fighter counts as alive.
    if (rule.neverKills && health->value <= 0.0f) health->value = 1.0f;
  }
  // The condition is read afresh because the damage may just have killed the fighter.
  const HitReaction reaction = rule.ReactionTo(Condition());
  if (isDefend && (reaction == HitReaction::Absorbed || reaction == HitReaction::Blocked)) onBlocked.Invoke();
  React(reaction, hit);
}

void PlayerController::React(HitReaction reaction, const Hit& hit) {
  switch (reaction) {
    case HitReaction::Refused:
    case HitReaction::Absorbed:
      return;
    case HitReaction::Stunned:
      // The timer of an earlier stun must not end this one. With stunDelay 0.5 and a second hit
      // 0.4 s after the first, the old routine would free the fighter after only 0.1 s more.
      StopRoutines();
      AIGetDamage();
      currentState = State::STUN;
      ChangeToStaticBody();
      ChangeToDynamicBody();
      Play("Damaged");
      if (hit.pushBack) PushBackwards(lightPushBackForce);
      StartRoutine(ReturnIdleAfterStun());
      return;
    // A block leaves the state and the running routines alone, so the guard goes on.
    case HitReaction::Blocked:
      PushBackwards(pushBackForce);
      onDustRaised.Invoke();
      return;
    case HitReaction::KnockedDown:
    case HitReaction::Thrown:
      StopRoutines();
      currentState = State::STUN;
      // A knock-down uses the fighter's own shock forces and raises onKnockedDown; a throw uses
      // the force of the hit and does not raise it.
      if (reaction == HitReaction::KnockedDown)
        GetShock();
      else
        GetShock(hit.force.x, hit.force.y);
      AIGetDamage();
      StartRoutine(ReturnIdleAfterShock());
      return;
    case HitReaction::Felled:
      ProcessWhenDie();
      return;
    // No recovery routine is started, so the fighter stays down.
    case HitReaction::FelledThrown:
      StopRoutines();
      currentState = State::STUN;
      GetShock(hit.force.x, hit.force.y);
      return;
    case HitReaction::Seized:
    case HitReaction::Held:
    case HitReaction::TimedStun:
      StopRoutines();
      unGetDamageWhileLying = false;
      currentState = State::STUN;
      Play("Damaged");
      if (reaction == HitReaction::Seized) ApplyForce(hit.force);  // as given, not mirrored by the facing
      AIGetDamage();
      // Only the timed stun ends by itself; a seized or held fighter waits for another operation
      // to release it.
      if (reaction == HitReaction::TimedStun) StartRoutine(ReturnIdleAfterStun(hit.stunTime));
      return;
  }
}

void PlayerController::GetLightAttack(float damage, bool isPushBackward) {
  TakeHit({HitKind::Light, damage, {}, isPushBackward});
}

void PlayerController::GetStrongAttack(float damage) { TakeHit({HitKind::Strong, damage}); }

void PlayerController::GetStrongAttack(float damage, float xForce, float yForce) {
  TakeHit({HitKind::Throw, damage, {xForce, yForce}});
}

// A fighter already down is not brought back to 1 health by a special hit: the dead refuse it.
void PlayerController::GetSpecialHit(float damage, float xForce, float yForce) {
  TakeHit({HitKind::Seize, damage, {xForce, yForce}});
}

void PlayerController::GetStunForever(float damage) { TakeHit({HitKind::Hold, damage}); }

void PlayerController::GetStunForTime(float time) { TakeHit({HitKind::TimedStun, 0.0f, {}, false, time}); }

engine::Routine PlayerController::ReturnIdleAfterStun() {
  co_await engine::WaitForSeconds{stunDelay};
  ChangeToIdle();
  onRecovered.Invoke();
}

void PlayerController::GetLastHit(float atkDamage) {
  // The hit rules apply to this part only. A fighter stunned by it is pushed twice, first with
  // lightPushBackForce and then with pushBackForce.
  GetLightAttack(atkDamage, true);
  // The finishing blow throws even a fighter that ignored it.
  PushBackwards(pushBackForce);
  onDustRaised.Invoke();
}

void PlayerController::GetShock() {
  onKnockedDown.Invoke();  // the skill helpers end the fighter's focus and drop its held skill
  ShockDown(shockXForce, shockYFoce);
}

void PlayerController::GetShock(float xForce, float yForce) { ShockDown(xForce, yForce); }

// Does the physical part of a fall only: the callers set STUN and decide whether a recovery
// routine follows.
void PlayerController::ShockDown(float xForce, float yForce) {
  // This is the time scale of the whole world, so any slow motion ends for both fighters.
  world()->time().timeScale = 1.0f;
  ChangeToStaticBody();
  ChangeToDynamicBody();
  ChangeToInvisibleLayer();
  Play("Die");
  unGetDamageWhileLying = true;
  unShockable = false;
  // The x force points backwards and y is kept: (3, 4) becomes (-3, 4) when facing right.
  ApplyForce({GetIntDirection() == 1 ? -xForce : xForce, yForce});
}

engine::Routine PlayerController::ReturnIdleAfterShock() {
  co_await engine::WaitForSeconds{shockDelay};
  unGetDamageWhileLying = false;
  // Health is read after the wait, so a refill in the meantime lets the fighter rise; at zero it
  // stays down on its present layer.
  if (health->value > 0.0f) {
    ChangeToIdle();
    ChangeToNormalLayer();
    onRecovered.Invoke();
  }
}

void PlayerController::ProcessWhenDie() {
  // In training the HUD refills the health instead; a scene without a match controller
  // fights for real.
  if (const FightArena* a = arena.get(); a && a->gameMode() == GameMode::TRAINING) return;
  StopRoutines();
  GetShock();
  currentState = State::STUN;
}

void PlayerController::AIGetDamage() { onDamaged.Invoke(); }

engine::Routine PlayerController::ReturnIdleAfterStun(float time) {
  co_await engine::WaitForSeconds{time};
  Play("Idle");
  currentState = State::IDLE;
}

void PlayerController::ChangeToBatTu() {
  isImmortal = true;
  unShockable = true;
}

void PlayerController::ChangeToNonBatTu() {
  isImmortal = false;
  unShockable = false;
}

void PlayerController::ChangeToNonShock() { unShockable = true; }

bool PlayerController::CanDefend() const {
  if (isJumping) return false;
  return currentState == State::IDLE || currentState == State::MOVING || currentState == State::CHARGE;
}

// Sets the state and the clip but not isDefend. Damage is lessened only once the clip raises that
// flag.
void PlayerController::ChangeToDefend() {
  if (isJumping) return;
  if (!(currentState == State::IDLE || currentState == State::MOVING || currentState == State::FAST_MOVING)) return;
  currentState = State::DEFEND;
  Play("Defend");
}

void PlayerController::ChangeToUnDefend() {
  // Releasing the guard late has no effect on an attack or a stun that has replaced it.
  if (currentState == State::DEFEND && !isJumping) ChangeToIdle();
}

void PlayerController::DefendSpecialSkill() {
  // ChangeToDefend accepts only standing or moving fighters, so the state is forced to IDLE first;
  // a jumping fighter is still refused.
  currentState = State::IDLE;
  // Must precede StartRoutine, or it would stop the timer that ends this defence.
  StopRoutines();
  ChangeToDefend();
  StartRoutine(IEChangeToIdleAfterDefend());
}

engine::Routine PlayerController::IEChangeToIdleAfterDefend() {
  co_await engine::WaitForSeconds{timeDefendSpecialSkill};
  if (isDefend) ChangeToIdle();
}

}  // namespace tempest::game
