#pragma once
// SkillObjectMareth: base of every skill object a fighter releases. It flies along its own
// axes, hurts the other side's fighters by trigger contact or by area casts its animation
// calls, clashes with the other side's skill objects, explodes and removes itself. The
// enabled ones are listed in the order they were enabled, so tools find them without a search
// of every component.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/fighter/type_object.h"

namespace tempest::engine {
class Animator;
class Collider2D;
}  // namespace tempest::engine

namespace tempest::game {

class PlayerController;

class SkillObjectMareth : public engine::ComponentOf<SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "SkillObjectMareth";

  /// The caster's side, set when the object is summoned.
  type_object skillType = type_object::PLAYER;
  /// Damage of one hit.
  float damage = 0.0f;
  /// Speeds along the object's own axes, units per second.
  float moveSpeedX = 0.0f;
  float moveSpeedY = 0.0f;
  /// The animation has an "Explosion" state, and the object explodes before it deals contact damage.
  bool hasExplosionState = false;
  /// Kept when no camera sees it any more (otherwise destroyed then).
  bool isStayWhenDissappear = false;
  /// Hits are light instead of strong, where an operation consults it.
  bool isLightSkill = false;
  /// Contact with an enemy fighter deals a hit.
  bool isAtkWhenOnTriggerEnter = false;
  /// An enemy fighter leaving the trigger takes a strong hit of lastHitDamage.
  bool isAtkWhenTriggerExit = false;
  float lastHitDamage = 0.0f;
  /// When set, a contact hit spawns this effect at the target and removes the object.
  engine::TemplateRef explosionEffectPrefab;
  /// The sound it makes as it appears (each showing); none when empty.
  engine::AudioClipRef castSound;

  /// A held object starts flying (balls); the others ignore it.
  virtual void ChangeToMove() {}
  /// True once a held object flies; the others never report moving.
  virtual bool IsMoving() const { return false; }
  /// The caster tapped attack or a skill while the object is out: a locked beam pushes
  /// harder; the others ignore it.
  virtual void OnCasterTap() {}

  /// Every enabled skill object of every world, oldest first.
  static const std::vector<SkillObjectMareth*>& Enabled() { return enabled_; }

  /// Area hits on every enemy fighter inside the object's box or circle collider, each fighter
  /// once per cast however many colliders it owns. Animation events, 0 or 1.
  virtual void CastAttackByBoxCollider(std::int32_t isStrongAtk);
  virtual void CastAttackByCircleCollider(std::int32_t isStrongAtk);
  void CastAttackByBoxColliderNoDamage(std::int32_t isStrongAtk);
  virtual void CastAttackByBoxColliderCenterSkill(std::int32_t isStrongAtk);
  /// With an explosion state: stops and plays "Explosion" (once exploding, always exploding).
  virtual void ChangeToExplosion();

  /// The collider belongs to a fighter of the other side.
  bool IsTouchEnemy(const engine::Collider2D& other) const;
  /// The collider belongs to a skill object of the other side that is not exploding yet.
  bool IsTouchEnemySkill(const engine::Collider2D& other) const;
  /// Facing right: turned by less than a degree about y, unless the template flips that.
  bool IsFaceRight() const;
  /// Turns a target toward the blow (see isExplosionSkill); a target in SKILL or STUN stays.
  void ChangeDirectionOfTarget(PlayerController& target) const;
  /// Ends the object in play (a pooled copy is hidden for its next summon). Animation event.
  virtual void Remove();
  /// Deactivates the object. Animation event.
  void Hide();
  /// Writes "Call here" to the debug log. Animation event, for authoring clips.
  void DebugLog();

  bool isExploding() const { return isExplosing; }

  /// Also leaves the list: a world torn down frees objects without disabling them.
  ~SkillObjectMareth() override;

  void VisitFields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// Flies along its own axes.
  void Update() override;
  /// The contact-begin handler: hit, explode or clash.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// The contact-end handler: the exit hit.
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnBecameInvisible() override;

 protected:
  /// The fighter of the other side the collider belongs to, or null.
  PlayerController* EnemyOf(const engine::Collider2D& other) const;
  /// Moves by the speeds times this frame's time, along the object's own axes.
  void Move();
  /// castSound, on the first frame of a showing.
  void SoundOnAppearing();
  void Stop() { moveSpeedX = moveSpeedY = 0.0f; }
  /// Tells the target to face against the object's flight.
  void FaceAgainstFlight(PlayerController& target) const;
  /// The hit operations of the target: GetLightAttack(damage, true) or GetStrongAttack(damage).
  static void Hit(PlayerController& target, float damage, bool light);
  /// The effects of the scene's SpecialEffectsHelper; nothing without one.
  static void SkillEffect(engine::GameObject& on);
  static void MiniBlastEffect(engine::GameObject& on);
  static void CenterExplosionEffect(engine::GameObject& on);
  /// The attack sound, the bang of a destroying hit and the bang of a clash.
  static void AttackSound();
  static void DestroyBang();
  static void ClashBang();

  /// Back to the state of a fresh copy: a pooled object is shown again for the next summon.
  virtual void Rearm();

  /// Runs `hit` once on every enemy fighter that owns one of the colliders overlapping the
  /// object's box (world bounds, every layer), however many of them it owns.
  template <class HitFighter>
  void HitEnemiesInBox(HitFighter hit) {
    GatherBoxOverlaps();
    HitEnemiesInArea(hit);
  }

  engine::Ref<engine::Animator> animator;
  /// In a clash with another skill object only this one explodes.
  bool isSmallSkill = false;
  bool isExplosing = false;

 private:
  // Runs `hit` once on every enemy fighter that owns one of the gathered colliders.
  template <class HitFighter>
  void HitEnemiesInArea(HitFighter hit);
  void GatherBoxOverlaps();
  // The box and circle casts' blow: light unless asked strong of a strong skill.
  void DamageEnemiesInArea(std::int32_t isStrongAtk);

  /// Counts as facing right when turned, and left when not.
  glm::vec2 launchSpeed_{0.0f};  // the speeds it was made with
  bool shownBefore_ = false;     // a showing has ended: the next one starts over
  bool castSoundDue_ = true;     // this showing has not made its sound yet
  bool isFlipDefaultRotation = false;
  /// Targets turn toward the object's position instead of against its facing.
  bool isExplosionSkill = false;

  // Scratch of the area casts, kept so a cast allocates nothing once it has room.
  std::vector<engine::Collider2D*> overlaps_;
  std::vector<const PlayerController*> hitThisCast_;

  static std::vector<SkillObjectMareth*> enabled_;
};

template <class HitFighter>
void SkillObjectMareth::HitEnemiesInArea(HitFighter hit) {
  // A fighter owns several colliders at times; the cast is one blow to it all the same.
  hitThisCast_.clear();
  for (engine::Collider2D* c : overlaps_) {
    PlayerController* fighter = EnemyOf(*c);
    if (!fighter || std::find(hitThisCast_.begin(), hitThisCast_.end(), fighter) != hitThisCast_.end()) continue;
    hitThisCast_.push_back(fighter);
    hit(*fighter);
  }
}

}  // namespace tempest::game
