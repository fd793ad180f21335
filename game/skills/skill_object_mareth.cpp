/*
 * Carries a released skill object from its showing to its removal. OnEnable lists it and rearms a
 * reused copy, Update sounds its appearance once and moves it, and trigger contacts or casts
 * called by its clips bring hits. Contacts pick their target through EnemyOf, while area casts
 * first gather colliders into overlaps_ and then walk that list, so gathering has to precede
 * hitting. Contacts and clashes share isExplosing: once it is set, a touch no longer sets the
 * object off until Rearm clears it. Sounds and effects go through scene singletons and are skipped
 * where those are absent.
 */
#include "game/skills/skill_object_mareth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/audio/mareth_sound_manager.h"
#include "game/audio/sound_manager.h"
#include "game/effects/effect_pool.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

namespace {
// The run's sound manager plays the skill sounds; the clash bang is the second manager's bomb,
// the destroying hit's the general one.
const engine::AudioClipRef kAttackSound{"attackSound"};
const engine::AudioClipRef kDestroyBang{"bombSound"};

void PlaySound(const engine::AudioClipRef& clip) {
  if (SoundManager* s = SoundManager::Instance.get()) s->MakeNormalSound(clip, false);
}

SpecialEffectsHelper* Effects() { return SpecialEffectsHelper::Instance.get(); }
}  // namespace

std::vector<SkillObjectMareth*> SkillObjectMareth::enabled_;

// The list holds raw pointers, so a leftover entry would dangle. Erasing does nothing if OnDisable
// has already taken the object out, so both may run.
SkillObjectMareth::~SkillObjectMareth() { std::erase(enabled_, this); }

void SkillObjectMareth::Awake() {
  // Kept before Stop can zero the speeds; Rearm restores them from here, so a speed changed later
  // lasts for the current showing only.
  launchSpeed_ = {moveSpeedX, moveSpeedY};
  // Room for the casts of a crowded fight, made with the copy rather than at its first blow.
  overlaps_.reserve(kCastRoom);
  hitThisCast_.reserve(kCastRoom);
}

// A copy shown again (a pooled one, for its next summon) starts its flight over; the first
// showing takes it as it was made.
void SkillObjectMareth::OnEnable() {
  enabled_.push_back(this);
  if (shownBefore_) Rearm();
}

// An exploded shot has zero speeds and isExplosing set; without this a reused copy would hang
// still and could not be set off. Damage and side are left as they are. An override with more
// state to reset should call this one too.
void SkillObjectMareth::Rearm() {
  moveSpeedX = launchSpeed_.x;
  moveSpeedY = launchSpeed_.y;
  isExplosing = false;
  castSoundDue_ = true;
}

void SkillObjectMareth::OnDisable() {
  // Erasing keeps the order of the others, so the list stays oldest first.
  std::erase(enabled_, this);
  shownBefore_ = true;
}

// Replaces whatever the field was loaded with. An object without an Animator can still explode:
// ChangeToExplosion stops it and skips the clip.
void SkillObjectMareth::Start() { animator = GetComponent<engine::Animator>(); }

void SkillObjectMareth::Update() {
  SoundOnAppearing();
  Move();
}

void SkillObjectMareth::SoundOnAppearing() {
  if (!castSoundDue_) return;
  castSoundDue_ = false;
  if (!castSound.empty()) PlaySound(castSound);
}

void SkillObjectMareth::Move() {
  // Scaling by the frame's time keeps the speed independent of the frame rate: at moveSpeedX 10 a
  // frame of 0.02 s moves it 0.2 units.
  const float dt = world()->time().deltaTime;
  // Own axes: a caster facing left is turned 180 degrees about y, so its shots fly left.
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0.0f});
}

void SkillObjectMareth::OnBecameInvisible() {
  if (!isStayWhenDissappear) Remove();
}

// --- Who is touched -----------------------------------------------------------------------------

PlayerController* SkillObjectMareth::EnemyOf(const engine::Collider2D& other) const {
  // Looks on the collider's own object for the fighter. The side test is plain inequality, so a
  // fighter of the caster's side gives null just as a wall does.
  PlayerController* fighter = other.gameObject().GetComponent<PlayerController>();
  return fighter && fighter->currentTypeObject != skillType ? fighter : nullptr;
}

bool SkillObjectMareth::IsTouchEnemy(const engine::Collider2D& other) const { return EnemyOf(other) != nullptr; }

bool SkillObjectMareth::IsTouchEnemySkill(const engine::Collider2D& other) const {
  const SkillObjectMareth* skill = other.gameObject().GetComponent<SkillObjectMareth>();
  return skill && !skill->isExplosing && skill->skillType != skillType;
}

bool SkillObjectMareth::IsFaceRight() const {
  const float a = transform().eulerAngles().y;  // in [0, 360)
  // The inequality works as an exclusive or: angle 0 gives right and 180 gives left, and
  // isFlipDefaultRotation swaps the two.
  return (std::abs(a) < 1.0f) != isFlipDefaultRotation;
}

// A shot facing right reaches its target from the left, so the target turns left to meet it.
void SkillObjectMareth::FaceAgainstFlight(PlayerController& target) const {
  target.ChangeDirection(IsFaceRight() ? "left" : "right");
}

void SkillObjectMareth::ChangeDirectionOfTarget(PlayerController& target) const {
  // For an explosion, positions decide: a target at x 5 and a blast at x 3 turn the target left,
  // toward the blast. Equal x turns it right.
  if (isExplosionSkill)
    target.ChangeDirection(target.transform().position().x > transform().position().x ? "left" : "right");
  else
    FaceAgainstFlight(target);
}

// --- Contacts ----------------------------------------------------------------------------------

void SkillObjectMareth::OnTriggerEnter2D(engine::Collider2D& other) {
  // A fighter's contact ends in this block even when neither branch applies, so it never reaches
  // the clash test. An object already exploding falls to the second branch and still hits by
  // contact if isAtkWhenOnTriggerEnter is set.
  if (PlayerController* target = EnemyOf(other)) {
    if (hasExplosionState && !isExplosing) {
      SetOffAgainst(*target);
    } else if (isAtkWhenOnTriggerEnter) {
      AttackSound();
      ChangeDirectionOfTarget(*target);
      Hit(*target, damage, isLightSkill);
      // Without an explosion effect the object outlives the hit and flies on, so it can strike
      // again at its next contact.
      if (explosionEffectPrefab.empty()) {
        SkillEffect(other.gameObject());
      } else {
        // Only the effect depends on the helper; the bang and the removal follow either way.
        if (SpecialEffectsHelper* fx = Effects())
          fx->GenerateRandomPositionEffect(explosionEffectPrefab, target->transform().position());
        DestroyBang();
        Remove();
      }
    }
    return;
  }
  ClashWithEnemySkill(other);
}

void SkillObjectMareth::SetOffAgainst(PlayerController& target) {
  // The touch only sets it off; the explosion's own casts deal the damage.
  isExplosing = true;
  ChangeToExplosion();
  // Stopping first does not spoil the turn, since facing is read from the rotation and not from
  // the speeds.
  ChangeDirectionOfTarget(target);
  ClashBang();
}

void SkillObjectMareth::ClashWithEnemySkill(engine::Collider2D& other) {
  // When two skills that are not small meet and both get the contact, the first handler sets off
  // both, and the second stops at this check, so the bang sounds once.
  if (!IsTouchEnemySkill(other) || !hasExplosionState || isExplosing) return;
  ChangeToExplosion();
  // A small skill gives way alone and silently; an object without an explosion state flies on.
  if (!isSmallSkill) {
    // IsTouchEnemySkill has already found this component, so the lookup is not null. The other
    // object's own hasExplosionState decides whether it reacts.
    other.gameObject().GetComponent<SkillObjectMareth>()->ChangeToExplosion();
    ClashBang();
  }
}

// Neither isExplosing nor isLightSkill is consulted: a fighter leaving during the explosion takes
// this hit too, on top of any it took on entering.
void SkillObjectMareth::OnTriggerExit2D(engine::Collider2D& other) {
  if (!isAtkWhenTriggerExit) return;
  PlayerController* target = EnemyOf(other);
  if (!target) return;
  engine::Log("Make sound trigger exit");
  AttackSound();
  ChangeDirectionOfTarget(*target);
  Hit(*target, lastHitDamage, false);
  SkillEffect(other.gameObject());
}

// Zero speeds keep the blast where it was set off. Nothing here removes the object; Remove is
// among the operations its clips can call.
void SkillObjectMareth::ChangeToExplosion() {
  if (!hasExplosionState) return;
  isExplosing = true;
  Stop();
  if (engine::Animator* a = animator.get()) a->Play("Explosion");
}

// --- Area casts --------------------------------------------------------------------------------

namespace {
// The colliders overlapping the object's box (world bounds) or circle, on every layer; none
// when the object lacks that collider.
void OverlapsOfBox(const engine::GameObject& o, std::vector<engine::Collider2D*>& out) {
  // Cleared before the collider check, so an object lacking a box hits no one instead of reusing
  // the last cast's pointers.
  out.clear();
  const engine::BoxCollider2D* box = o.GetComponent<engine::BoxCollider2D>();
  if (!box) return engine::Log(o.name() + ": a box cast needs a BoxCollider2D");
  const engine::Bounds2D b = box->bounds();
  // Bounds give just a centre and a size, so the area is tested upright at angle 0. Every layer is
  // asked for because EnemyOf sorts out the fighters afterwards.
  engine::Physics2D::OverlapBoxAll(b.center, b.size, 0.0f, engine::Physics2D::AllLayers, out);
}

void OverlapsOfCircle(const engine::GameObject& o, std::vector<engine::Collider2D*>& out) {
  out.clear();
  const engine::CircleCollider2D* circle = o.GetComponent<engine::CircleCollider2D>();
  if (!circle) return engine::Log(o.name() + ": a circle cast needs a CircleCollider2D");
  engine::Physics2D::OverlapCircleAll(circle->bounds().center, circle->worldRadius(), engine::Physics2D::AllLayers,
                                      out);
}
}  // namespace

void SkillObjectMareth::GatherBoxOverlaps() { OverlapsOfBox(gameObject(), overlaps_); }

void SkillObjectMareth::GatherCircleOverlaps() { OverlapsOfCircle(gameObject(), overlaps_); }

void SkillObjectMareth::CastAttackByBoxCollider(std::int32_t isStrongAtk) {
  GatherBoxOverlaps();
  DamageEnemiesInArea(isStrongAtk);
}

void SkillObjectMareth::CastAttackByCircleCollider(std::int32_t isStrongAtk) {
  GatherCircleOverlaps();
  DamageEnemiesInArea(isStrongAtk);
}

void SkillObjectMareth::DamageEnemiesInArea(std::int32_t isStrongAtk) {
  HitEnemiesInArea([&](PlayerController& target) {
    // The turn comes before the blow, since a target already in STUN keeps its facing.
    ChangeDirectionOfTarget(target);
    SkillEffect(target.gameObject());
    // Strong needs both a nonzero argument and a skill that is not light: 1 with isLightSkill set
    // still lands light.
    Hit(target, damage, isStrongAtk == 0 || isLightSkill);
    if (!hasExplosionState) AttackSound();
  });
}

// The amount is 0, but the target is still turned and takes a light or strong hit. Here
// isLightSkill has no say: 1 is strong even for a light skill.
void SkillObjectMareth::CastAttackByBoxColliderNoDamage(std::int32_t isStrongAtk) {
  HitEnemiesInBox([&](PlayerController& target) {
    ChangeDirectionOfTarget(target);
    SkillEffect(target.gameObject());
    Hit(target, 0.0f, isStrongAtk != 1);
    if (!hasExplosionState) {
      engine::Log("Make sound sdfsd");
      AttackSound();
    }
  });
}

void SkillObjectMareth::CastAttackByBoxColliderCenterSkill(std::int32_t isStrongAtk) {
  HitEnemiesInBox([&](PlayerController& target) {
    ChangeDirectionOfTarget(target);
    // Inside the lambda, so it sounds once for each fighter struck and not at all when the cast
    // finds none.
    ClashBang();
    CenterExplosionEffect(target.gameObject());
    Hit(target, damage, isStrongAtk != 1);
  });
}

// --- Hits, effects, sounds, removal -----------------------------------------------------------

void SkillObjectMareth::Hit(PlayerController& target, float amount, bool light) {
  if (light)
    target.GetLightAttack(amount, true);
  else
    target.GetStrongAttack(amount);
}

void SkillObjectMareth::SkillEffect(engine::GameObject& on) {
  if (SpecialEffectsHelper* fx = Effects()) fx->GenRandomSkillEffect(&on);
}

void SkillObjectMareth::MiniBlastEffect(engine::GameObject& on) {
  if (SpecialEffectsHelper* fx = Effects()) fx->GenMiniBlastEffect(&on);
}

void SkillObjectMareth::CenterExplosionEffect(engine::GameObject& on) {
  if (SpecialEffectsHelper* fx = Effects()) fx->GenCenterExplosionEffect(&on);
}

void SkillObjectMareth::AttackSound() { PlaySound(kAttackSound); }
void SkillObjectMareth::DestroyBang() { PlaySound(kDestroyBang); }
void SkillObjectMareth::ClashBang() {
  if (MarethSoundManager* bangs = MarethSoundManager::Instance.get()) bangs->MakeBombSound();
}

void SkillObjectMareth::Remove() { RemoveEffect(gameObject()); }

void SkillObjectMareth::Hide() { gameObject().SetActive(false); }

void SkillObjectMareth::DebugLog() { engine::Log("Call here"); }

// Content and clips refer to these strings, so renaming a member must leave its string alone. The
// launch speeds and showing flags are left out because the object keeps them itself while running.
void SkillObjectMareth::VisitFields(engine::FieldVisitor& v) {
  v.Field("skillType", skillType);
  v.Field("damage", damage);
  v.Field("moveSpeedX", moveSpeedX);
  v.Field("moveSpeedY", moveSpeedY);
  v.Field("hasExplosionState", hasExplosionState);
  v.Field("isStayWhenDissappear", isStayWhenDissappear);
  v.Field("isLightSkill", isLightSkill);
  v.Field("isAtkWhenOnTriggerEnter", isAtkWhenOnTriggerEnter);
  v.Field("isAtkWhenTriggerExit", isAtkWhenTriggerExit);
  v.Field("lastHitDamage", lastHitDamage);
  v.Field("animator", animator);
  v.Field("isSmallSkill", isSmallSkill);
  v.Field("isExplosing", isExplosing);
  v.Field("explosionEffectPrefab", explosionEffectPrefab);
  v.Field("castSound", castSound);
  v.Field("isFlipDefaultRotation", isFlipDefaultRotation);
  v.Field("isExplosionSkill", isExplosionSkill);

  // What the object's own clips call.
  v.Operation<&SkillObjectMareth::CastAttackByBoxCollider>("CastAttackByBoxCollider", this);
  // A pointer to a virtual member still reaches the override, so a derived class needs no entry of
  // its own for its version.
  v.Operation<&SkillObjectMareth::CastAttackByCircleCollider>("CastAttackByCircleCollider", this);
  v.Operation<&SkillObjectMareth::CastAttackByBoxColliderNoDamage>("CastAttackByBoxColliderNoDamage", this);
  v.Operation<&SkillObjectMareth::CastAttackByBoxColliderCenterSkill>("CastAttackByBoxColliderCenterSkill", this);
  v.Operation<&SkillObjectMareth::ChangeToExplosion>("ChangeToExplosion", this);
  v.Operation<&SkillObjectMareth::Remove>("Remove", this);
  v.Operation<&SkillObjectMareth::Hide>("Hide", this);
  v.Operation<&SkillObjectMareth::DebugLog>("DebugLog", this);
}

}  // namespace tempest::game
