/*
 * Makes one part of a beam hurt the enemies in its box. Update casts a light attack on a timer, a
 * touch can cast a strong one, and both end in CastAttackByBoxCollider. The parent beam is shared
 * state: it supplies the side, counts the light damage and is removed by a one-hit touch.
 */
#include "game/skills/skill_object_kelmo.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/player_controller.h"
#include "game/skills/kelmo_skill_object.h"

namespace tempest::game {

void SkillObjectKelmo::Update() {
  currentTimeCastAtkTime += world()->time().deltaTime;
  if (currentTimeCastAtkTime < delayCastAtkTime) return;
  currentTimeCastAtkTime = 0.0f;
  CastAttackByBoxCollider(0);
}

void SkillObjectKelmo::TakeBeamSide() {
  // Copied again before each cast and touch, so a side given to the beam after this part was set
  // up is picked up; without a parent the part keeps its own.
  if (const KelmoSkillObject* beam = parent.get()) skillType = beam->skillType;
}

void SkillObjectKelmo::CastAttackByBoxCollider(std::int32_t isStrongAtk) {
  TakeBeamSide();
  KelmoSkillObject* beam = parent.get();
  HitEnemiesInBox([&](PlayerController& target) {
    ChangeDirectionOfTarget(target);
    SkillEffect(target.gameObject());
    // Strong hits skip the beam's damage count. A light skill asked for a strong hit falls through
    // to the counted branch, and with no beam it deals nothing.
    if (isStrongAtk == 1 && !isLightSkill) {
      Hit(target, damage, false);
    } else if (beam && beam->isCauseDamage) {
      Hit(target, damage, true);
      // Tested after adding: the hit that crosses the cap is dealt in full.
      beam->CauseDamage(damage);
    } else {
      engine::Log("MAX DAMAGE");
    }
    if (!hasExplosionState) AttackSound();
  });
}

void SkillObjectKelmo::OnTriggerEnter2D(engine::Collider2D& other) {
  TakeBeamSide();
  if (!isOneHitSkill || !IsTouchEnemy(other)) return SkillObjectMareth::OnTriggerEnter2D(other);
  CastAttackByBoxCollider(1);
  if (SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get()) fx->GenBigExplosionEffect(&other.gameObject());
  // Comes after the cast, which still reads the beam's side and isCauseDamage.
  if (KelmoSkillObject* beam = parent.get()) beam->Remove();
  ClashBang();
}

void SkillObjectKelmo::OnBecameInvisible() {
  KelmoSkillObject* beam = parent.get();
  // The beam hears of this from its kelmoMid part alone; another part leaving the view does not
  // pass it on.
  if (beam && beam->kelmoMid.get() == &gameObject()) beam->OnBecameInvisible();
}

void SkillObjectKelmo::Rearm() {
  SkillObjectMareth::Rearm();
  currentTimeCastAtkTime = 0.0f;
}

void SkillObjectKelmo::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("isOneHitSkill", isOneHitSkill);
  v.Field("delayCastAtkTime", delayCastAtkTime);
  v.Field("currentTimeCastAtkTime", currentTimeCastAtkTime);
  v.Field("parent", parent);
}

}  // namespace tempest::game
