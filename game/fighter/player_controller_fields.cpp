// PlayerController: the fields templates set, the check of how they fit together, and the
// operations animation clips call.
#include <algorithm>
#include <string>

#include "engine/content/content_error.h"
#include "engine/render/sprite_renderer.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"

namespace tempest::game {

// Each text is the name by which content refers to the field, apart from the C++ identifier, so
// renaming one does not rename the other. A field left out here keeps its initial value from the
// header as far as templates are concerned.
void PlayerController::VisitFields(engine::FieldVisitor& v) {
  AbstractCharacterControler::VisitFields(v);
  v.Field("Delay", Delay);
  v.Field("RestoreSpeed", RestoreSpeed);
  v.Field("ChangeTime", ChangeTime);
  v.Field("currentTypeObject", currentTypeObject);
  v.Field("currentState", currentState);
  v.Field("dataConfig", dataConfig);
  v.Field("moveSpeed", moveSpeed);
  v.Field("normalMoveSpeed", normalMoveSpeed);
  v.Field("fastMoveSpeed", fastMoveSpeed);
  v.Field("jumpForce", jumpForce);
  v.Field("shockXForce", shockXForce);
  v.Field("shockYFoce", shockYFoce);
  v.Field("pushBackForce", pushBackForce);
  v.Field("lightPushBackForce", lightPushBackForce);
  v.Field("isJumping", isJumping);
  // The number of combo steps; raising it calls for more entries in attackDamages, which
  // CheckFields verifies.
  v.Field("maxTypeAtk", maxTypeAtk);
  v.Field("MAX_COMBO_TIME", MAX_COMBO_TIME);
  v.Field("MAX_TIME_TO_IDLE", MAX_TIME_TO_IDLE);
  v.Field("delayTimeAtk", delayTimeAtk);
  v.Field("attackLength", attackLength);
  v.Field("attackAngle", attackAngle);
  v.Field("attackDamages", attackDamages);
  // Entry 0 belongs to skill slot 1. CheckFields does not test the length, since UseSkill takes a
  // missing entry as 0 damage.
  v.Field("skillAttackDamages", skillAttackDamages);
  v.Field("currentAtkDamage", currentAtkDamage);
  // Seconds between the end of a skill clip and the return to IDLE; the same kind of wait as
  // stunDelay after a light hit and shockDelay after a knock-down.
  v.Field("delayTimeAfterSkill", delayTimeAfterSkill);
  v.Field("stunDelay", stunDelay);
  v.Field("shockDelay", shockDelay);
  // The order matters: UseSkill finds slot 1 at entry 0, slot 2 at entry 1 and slot 3 at entry 2.
  v.Field("skillStatus", skillStatus);
  v.Field("unGetDamageWhileLying", unGetDamageWhileLying);
  v.Field("unShockable", unShockable);
  v.Field("isDoingCombo", isDoingCombo);
  v.Field("isImmortal", isImmortal);
  v.Field("isDefend", isDefend);  // the defend clip holds it
  v.Field("autoController", autoController);
  v.Field("maxNumJump", maxNumJump);
  // The share of the damage that still gets through a raised guard, so a smaller value protects
  // more: at 0.25, a hit of 20 costs 5 health.
  v.Field("defendValue", defendValue);
  v.Field("recoverDefendSpeed", recoverDefendSpeed);
  v.Field("isTeleporting", isTeleporting);
  v.Field("isJumpingAtk", isJumpingAtk);  // the jump-attack clip holds it
  v.Field("rightRotationY", rightRotationY);
  v.Field("leftRotationY", leftRotationY);
  v.Field("GhostTintColor", GhostTintColor);
  v.Field("_srSpriteRenderer", _srSpriteRenderer);
  v.Field("EffectDuration", EffectDuration);
  v.Field("SpawnRate", SpawnRate);
  v.Field("MaxGhosts", MaxGhosts);
  v.Field("dashTime", dashTime);
  v.Field("dashSpeed", dashSpeed);
  v.Field("dashStaminaConsume", dashStaminaConsume);
  v.Field("teleportStaminaConsume", teleportStaminaConsume);
  v.Field("dashAtkLength", dashAtkLength);
  v.Field("playerHealthData", playerHealthData);
  v.Field("enemyHealthData", enemyHealthData);
  v.Field("playerStaminaData", playerStaminaData);
  v.Field("enemyStaminaData", enemyStaminaData);
  // A shared value, not a plain number: changing the asset changes the running cost of every
  // fighter that refers to it.
  v.Field("fastMoveStaminaConsume", fastMoveStaminaConsume);
  v.Field("timeDefendSpecialSkill", timeDefendSpecialSkill);

  // What the fighter's clips call at their frames.
  v.Operation<&PlayerController::CastAttack>("CastAttack", this);
  v.Operation<&PlayerController::CastLastHit>("CastLastHit", this);
  v.Operation<&PlayerController::ReturnIdleAfterAttack>("ReturnIdleAfterAttack", this);
  // UseSkill starts no timer of its own, so this call from the skill clip is what begins the way
  // back to IDLE. A skill clip without it leaves the fighter in SKILL until something else changes
  // its state.
  v.Operation<&PlayerController::ReturnIdleAfterUseSkill>("ReturnIdleAfterUseSkill", this);
  v.Operation<&PlayerController::ChangeToBatTu>("ChangeToBatTu", this);
  v.Operation<&PlayerController::ChangeToNonBatTu>("ChangeToNonBatTu", this);
  // Sets only unShockable, whereas the pair above switches isImmortal along with it. The end of a
  // skill or a knock-down clears it again.
  v.Operation<&PlayerController::ChangeToNonShock>("ChangeToNonShock", this);
  v.Operation<&PlayerController::StartEnd>("StartEnd", this);
  v.Operation<&PlayerController::ChangeToDynamicBody>("ChangeToDynamicBody", this);
  v.Operation<&PlayerController::ChangeToStaticBody>("ChangeToStaticBody", this);
  v.Operation<&PlayerController::ChangeToIdle>("ChangeToIdle", this);
  v.Operation<&PlayerController::EnableGhostEffect>("EnableGhostEffect", this);
  v.Operation<&PlayerController::DisableGhostEffect>("DisableGhostEffect", this);
  v.Operation<&PlayerController::StartDoingCombo>("StartDoingCombo", this);
  v.Operation<&PlayerController::FinishDoingCombo>("FinishDoingCombo", this);
  v.Operation<&PlayerController::StopMove>("StopMove", this);
  v.Operation<&PlayerController::SetVelocityZero>("SetVelocityZero", this);
  v.Operation<&PlayerController::DecreaseDashEnergy>("DecreaseDashEnergy", this);
  v.Operation<&PlayerController::DecreaseTeleportEnegry>("DecreaseTeleportEnegry", this);
  v.Operation<&PlayerController::RemoveComponentWhenDie>("RemoveComponentWhenDie", this);
  v.Operation<&PlayerController::ChangeToNormalLayer>("ChangeToNormalLayer", this);
  v.Operation<&PlayerController::ChangeToInvisibleLayer>("ChangeToInvisibleLayer", this);
  v.Operation<&PlayerController::ChangeDirection>("ChangeDirection", this);
  // Unlike ChangeDirection, this one also turns a fighter in SKILL or STUN, so a clip can choose
  // between the two.
  v.Operation<&PlayerController::ForceChangeDirection>("ForceChangeDirection", this);
  v.Operation<&PlayerController::UnCharge>("UnCharge", this);
  // The gated form is the one offered to clips, so a clip cannot start a charge from a state that
  // CanCharge rejects.
  v.Operation<&PlayerController::Charge>("Charge", this);
}

// Reports a list of damages that is too short when content is checked, before a blow would read
// past its end. With maxTypeAtk 5 it asks for 5 entries; with 2 it still asks for 3, because of
// the jump attack.
void PlayerController::CheckFields(engine::ContentIssues& issues) const {
  constexpr std::size_t kJumpAttackEntry = 2;
  // A negative count is raised to 0 before the cast, as it would otherwise wrap to a huge unsigned
  // size.
  const std::size_t combo = static_cast<std::size_t>(std::max(maxTypeAtk, 0));
  // The entry is an index, so the list must be one longer than it.
  const std::size_t needed = std::max(combo, kJumpAttackEntry + 1);
  if (attackDamages.size() < needed)
    issues.Add("/attackDamages", "expected at least " + std::to_string(needed) + " damages (one for each of the " +
                                     std::to_string(maxTypeAtk) + " combo steps of maxTypeAtk; entry 2 is also the " +
                                     "jump attack's), found " + std::to_string(attackDamages.size()));
}

}  // namespace tempest::game
