// PlayerController: taking hits (light, strong, last, special), knock-downs, stuns, death and
// the defend actions.
#include "engine/core/world.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {
namespace {
using State = PlayerController::type_state;
}  // namespace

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
  ApplyForce({GetIntDirection() == 1 ? -force : force, 0.0f});
}

void PlayerController::GetLightAttack(float damage, bool isPushBackward) {
  if (IsDie() || unGetDamageWhileLying || isImmortal) return;
  DecreaseHealth(damage);
  if (IsDie()) {
    ProcessWhenDie();
    return;
  }
  ProcessPhysicGetLightAttack(isPushBackward);
}

void PlayerController::ProcessPhysicGetLightAttack(bool isPushBackward) {
  if (currentState == State::SKILL || unShockable || isDefend) return;
  StopRoutines();
  AIGetDamage();
  currentState = State::STUN;
  ChangeToStaticBody();
  ChangeToDynamicBody();
  Play("Damaged");
  if (isPushBackward) PushBackwards(lightPushBackForce);
  StartRoutine(ReturnIdleAfterStun());
}

engine::Routine PlayerController::ReturnIdleAfterStun() {
  co_await engine::WaitForSeconds{stunDelay};
  ChangeToIdle();
  onRecovered.Invoke();
}

void PlayerController::GetStrongAttack(float damage) {
  if (IsDie() || isImmortal || unGetDamageWhileLying) return;
  DecreaseHealth(damage);
  if (IsDie()) {
    ProcessWhenDie();
    return;
  }
  ProcessPhysicGetStrongAttack();
}

void PlayerController::ProcessPhysicGetStrongAttack() {
  if (isDefend) {
    PushBackwards(pushBackForce);
    onDustRaised.Invoke();
  } else if (!unShockable) {
    StopRoutines();
    currentState = State::STUN;
    GetShock();
    AIGetDamage();
    StartRoutine(ReturnIdleAfterShock());
  }
}

void PlayerController::GetLastHit(float atkDamage) {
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

void PlayerController::ShockDown(float xForce, float yForce) {
  world()->time().timeScale = 1.0f;
  ChangeToStaticBody();
  ChangeToDynamicBody();
  ChangeToInvisibleLayer();
  Play("Die");
  unGetDamageWhileLying = true;
  unShockable = false;
  ApplyForce({GetIntDirection() == 1 ? -xForce : xForce, yForce});
}

engine::Routine PlayerController::ReturnIdleAfterShock() {
  co_await engine::WaitForSeconds{shockDelay};
  unGetDamageWhileLying = false;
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

void PlayerController::GetStrongAttack(float damage, float xForce, float yForce) {
  if (IsDie() || isImmortal) return;
  DecreaseHealth(damage);
  if (unGetDamageWhileLying) return;
  if (IsDie()) {
    StopRoutines();
    currentState = State::STUN;
    GetShock(xForce, yForce);
    return;
  }
  if (unShockable) return;
  StopRoutines();
  currentState = State::STUN;
  GetShock(xForce, yForce);
  AIGetDamage();
  StartRoutine(ReturnIdleAfterShock());
}

void PlayerController::GetSpecialHit(float damage, float xForce, float yForce) {
  // A fighter already down is not brought back to 1 health by a special hit.
  if (unShockable || IsDie()) return;
  StopRoutines();
  DecreaseHealth(damage);
  if (health->value <= 0.0f) health->value = 1.0f;  // a special hit never kills
  unGetDamageWhileLying = false;
  currentState = State::STUN;
  Play("Damaged");
  ApplyForce({xForce, yForce});  // as given, not mirrored by the facing
  AIGetDamage();
}

void PlayerController::GetStunForever(float damage) {
  if (unShockable || IsDie()) return;
  StopRoutines();
  DecreaseHealth(damage);
  if (health->value <= 0.0f) health->value = 1.0f;
  unGetDamageWhileLying = false;
  currentState = State::STUN;
  Play("Damaged");
  AIGetDamage();
}

void PlayerController::GetStunForTime(float time) {
  StopRoutines();
  unGetDamageWhileLying = false;
  currentState = State::STUN;
  Play("Damaged");
  AIGetDamage();
  StartRoutine(ReturnIdleAfterStun(time));
}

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

void PlayerController::ChangeToDefend() {
  if (isJumping) return;
  if (!(currentState == State::IDLE || currentState == State::MOVING || currentState == State::FAST_MOVING)) return;
  currentState = State::DEFEND;
  Play("Defend");
}

void PlayerController::ChangeToUnDefend() {
  if (currentState == State::DEFEND && !isJumping) ChangeToIdle();
}

void PlayerController::DefendSpecialSkill() {
  currentState = State::IDLE;
  StopRoutines();
  ChangeToDefend();
  StartRoutine(IEChangeToIdleAfterDefend());
}

engine::Routine PlayerController::IEChangeToIdleAfterDefend() {
  co_await engine::WaitForSeconds{timeDefendSpecialSkill};
  if (isDefend) ChangeToIdle();
}

}  // namespace tempest::game
