/*
 * Builds the two tables that let an animation trigger a sound by operation name. Each entry binds
 * a name to its own instance of ManagerClipPlayer::Play, with the clip member fixed at compile
 * time. The manager is looked up only when the operation runs, so a helper may exist before the
 * manager does, and a call without one does nothing.
 */
#include "game/audio/sound_helpers.h"

namespace tempest::game {
namespace {

// An operation that plays the manager's clip `C`, declared under `name` on `self`.
template <SoundManager::Clip SoundManager::*C, class Helper>
void Declare(engine::FieldVisitor& v, const char* name, Helper* self) {
  // Play<C> takes no arguments, so the clip has to travel in the template parameter. The
  // `template` keyword is needed because Helper is a dependent type; without it the `<` would
  // parse as less-than.
  v.Operation<&Helper::template Play<C>>(name, self);
}

}  // namespace

void SoundEffectHelper::VisitFields(engine::FieldVisitor& v) {
  using M = SoundManager;
  // The string is the name a caller uses, and it need not match the clip member: "ExplosionSound"
  // plays `explosion`, "MakeAxit" plays `axit`.
  Declare<&M::explosion>(v, "ExplosionSound", this);
  Declare<&M::smallBlast>(v, "SmallBlastSound", this);
  Declare<&M::attackSound>(v, "AttackSound", this);
  Declare<&M::miss>(v, "MissSound", this);
  Declare<&M::diabay>(v, "DiaBaySound", this);
  Declare<&M::throwSound>(v, "ThrowSound", this);
  Declare<&M::beamSound>(v, "BeamSound", this);
  Declare<&M::hoskarMultiBlast>(v, "HoskarMultiBlastSound", this);
  Declare<&M::aura>(v, "MakeAuraSound", this);
  Declare<&M::bigbang_fire>(v, "MakeBigbangFire", this);
  Declare<&M::skill_fire>(v, "MakeSkillFire", this);
  Declare<&M::death_fall>(v, "MakeDeathFall", this);
  Declare<&M::disc_skill>(v, "MakeDiscSkill", this);
  Declare<&M::kiexplosion>(v, "MakeKiExplosion", this);
  Declare<&M::ligntingcharge>(v, "MakeLigntingCharge", this);
  Declare<&M::masscharge>(v, "MakeMassCharge", this);
  Declare<&M::powerup>(v, "MakePowerUp", this);
  Declare<&M::axit>(v, "MakeAxit", this);
  Declare<&M::sbc_fire>(v, "MakeSbcFire", this);
  Declare<&M::scatter_beam>(v, "MakeScatterBeam", this);
  Declare<&M::tavel>(v, "MakeTavel", this);
  Declare<&M::telekinesis_fire>(v, "MakeTelekinesisFire", this);
  Declare<&M::teleport>(v, "TeleportSound", this);
  Declare<&M::lighting>(v, "LightingSound", this);
}

// The same clip can go by another name here than in SoundEffectHelper: `aura` is
// "MakeAuraStartSound" here and "MakeAuraSound" there, so an animation made for one helper cannot
// simply be moved to the other.
void SoundHelper::VisitFields(engine::FieldVisitor& v) {
  using M = SoundManager;
  Declare<&M::smallBlast>(v, "SmallBlastSound", this);
  Declare<&M::attackSound>(v, "MakeNormalHitSound", this);
  Declare<&M::miss>(v, "MakeMissSound", this);
  Declare<&M::diabay>(v, "MakeDiaBaySound", this);
  Declare<&M::throwSound>(v, "MakeThrowSound", this);
  Declare<&M::aura>(v, "MakeAuraStartSound", this);
  Declare<&M::bigbang_fire>(v, "MakeBigbangSound", this);
  Declare<&M::finalflash>(v, "MakeFinalFlashSound", this);
  Declare<&M::kiexplosion>(v, "MakeKiExplosion", this);
  Declare<&M::ligntingcharge>(v, "MakeLightingChargeSound", this);
  Declare<&M::teleport>(v, "TeleportSound", this);
  Declare<&M::lighting>(v, "MakeLightingSound", this);
  Declare<&M::kelmoCharge>(v, "MakePreKelmoSound", this);
  Declare<&M::kelmoBeam>(v, "MakeBeamSound", this);
  Declare<&M::deathBallCharge>(v, "MakeBallChargeSound", this);
  Declare<&M::spiritBombFire>(v, "MakeSpiritBombFireSound", this);
  Declare<&M::sealSound>(v, "MakeSealSound", this);
  Declare<&M::chiuSound>(v, "MakeChiuSound", this);
  Declare<&M::throwHandSound>(v, "MakeThrowHandSound", this);
  Declare<&M::fireSound>(v, "MakeFireSound", this);
  Declare<&M::beamCharge>(v, "MakeBeamChargeSound", this);
  Declare<&M::dashSound>(v, "MakeFlySound", this);
  Declare<&M::bombSound>(v, "MakeBombSound", this);
  Declare<&M::swordSound>(v, "MakeSwordSound", this);
  Declare<&M::laserSound>(v, "MakeLaserSound", this);
}

}  // namespace tempest::game
