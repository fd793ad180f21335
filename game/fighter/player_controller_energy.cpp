// PlayerController: stamina, charging, the teleport start and the three skill slots.
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"

namespace tempest::game {
namespace {
using State = PlayerController::type_state;
}  // namespace

// Only death refuses the charge here. The test of the current state is in CanCharge, so a caller
// that comes directly must apply that gate first, as Charge does.
void PlayerController::ChangeToCharge() {
  if (IsDie()) return;
  // A return to IDLE still waiting from an earlier attack, skill or stun would otherwise end the
  // charge midway.
  StopRoutines();
  unGetDamageWhileLying = false;
  currentState = State::CHARGE;
  Play("Charge");
  if (SoundManager* sm = SoundManager::Instance.get()) sm->MakeAuraSound();
}

void PlayerController::UnCharge() {
  if (currentState != State::CHARGE || isJumping || IsDie()) return;
  unGetDamageWhileLying = false;
  currentState = State::IDLE;
  Play("Idle");
}

bool PlayerController::CanCharge() const {
  if (currentState == State::STUN || isJumping) return false;
  return currentState == State::IDLE || currentState == State::MOVING || currentState == State::FAST_MOVING ||
         currentState == State::DEFEND;
}

void PlayerController::Charge() {
  if (CanCharge()) ChangeToCharge();
}

void PlayerController::ChangeToTeleport() {
  if (currentState == State::STUN) return;
  // Charging is not among the states accepted below, so the charge must end first for the fighter
  // to pass as IDLE.
  if (currentState == State::CHARGE) UnCharge();
  if (isJumping) return;
  if (!(currentState == State::IDLE || currentState == State::MOVING || currentState == State::FAST_MOVING ||
        currentState == State::DEFEND))
    return;
  if (!CanTeleport()) return;
  Play("Teleport");
  currentState = State::TELEPORTING;
  ChangeToTeleportLayer();
  StopRoutines();
  OnTeleportSuccess.Invoke();
}

bool PlayerController::CanTeleport() const { return stamina->value > kTeleportStaminaThreshold; }

// The cost is separate from the threshold and is taken when the teleport clip calls this, not in
// ChangeToTeleport. With the default cost of 2.0, a start at 2.6 stamina leaves 0.6, while a start
// at exactly 2.5 is refused.
void PlayerController::DecreaseTeleportEnegry() { stamina->value -= teleportStaminaConsume; }

void PlayerController::DecreaseFastMoveEnergy() {
  // The cost is a rate per second: at 3 per second, a frame of 0.02 s takes 0.06.
  stamina->value -= fastMoveStaminaConsume->value * engine::Time().deltaTime;
  if (stamina->value <= 0.0f) ChangeToIdle();
}

float PlayerController::GetPercentStamina() const {
  return max_stamina->value != 0.0f ? stamina->value / max_stamina->value : 0.0f;
}

Callback* PlayerController::SkillCallback(std::int32_t index) {
  switch (index) {
    case 1: return &OnSkill1Success;
    case 2: return &OnSkill2Success;
    case 3: return &OnSkill3Success;
    default: return nullptr;
  }
}

void PlayerController::UseSkill(std::int32_t index) {
  if (index < 1 || index > 3) {
    engine::Log(gameObject().name() + ": no skill slot " + std::to_string(index));
    return;
  }
  // This comes before the readiness test, because the slot in use is not ready and its taps would
  // be lost.
  if (currentState == State::SKILL) {
    onCastTapped.Invoke();  // its own skill is cooling down; a press while casting is a tap
    return;
  }
  const std::size_t slotIndex = static_cast<std::size_t>(index - 1);
  SkillStatus* slot = slotIndex < skillStatus.size() ? skillStatus[slotIndex].get() : nullptr;
  const FightArena* a = arena.get();
  const bool testMode = a && a->gameMode() == GameMode::TESTTING;
  // Test mode skips the readiness test and even accepts an empty slot, which is why the slot is
  // checked again before its UseSkill.
  if (!testMode && (!slot || !slot->canUseSkill)) return;
  if (currentState == State::STUN || isJumping) return;
  // Slot 3 reads entry 2; a slot without an entry deals 0 damage.
  currentAtkDamage = slotIndex < skillAttackDamages.size() ? skillAttackDamages[slotIndex] : 0.0f;
  unGetDamageWhileLying = false;
  StopRoutines();
  currentState = State::SKILL;
  Play("Skill" + std::to_string(index));
  ChangeToInvisibleLayer();
  onSkillUsed.Invoke();  // the damage counter starts, the AI knows its fighter casts
  if (slot) slot->UseSkill();
  // SkillCallback returns null only outside 1 to 3, which the first test has already refused.
  SkillCallback(index)->Invoke();
}

void PlayerController::ReturnIdleAfterUseSkill() { StartRoutine(ReturnIdleAfterUseSkillRoutine()); }

engine::Routine PlayerController::ReturnIdleAfterUseSkillRoutine() {
  onSkillEnded.Invoke();
  co_await engine::WaitForSeconds{delayTimeAfterSkill};
  unShockable = false;
  // A fighter in the air keeps its present layer.
  if (!isJumping) ChangeToNormalLayer();
  if (currentState != State::STUN) ChangeToIdle();
}

}  // namespace tempest::game
