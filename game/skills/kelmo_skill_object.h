#pragma once
// KelmoSkillObject: a beam that grows from the caster's hands to maxSize and, meeting the other
// side's beam, locks with it in a struggle that the stronger wins.
// It stays where it was summoned; its three pieces (start, stretched middle, head) hit what
// stands inside it, and whenever it ends in play each lands a final strong blow. Locked, it
// pushes by strugglePower and its caster's taps: the weaker beam shrinks away, the other grows on.
#include <cstdint>

#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class SkillObjectKelmo;

class KelmoSkillObject : public engine::ComponentOf<KelmoSkillObject, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "KelmoSkillObject";
  /// A struggling beam that shrinks to this length (root units) or less has lost.
  static constexpr float kLostLength = 1.0f;

  /// Current length, in the root's local units.
  float currentSize = 0.0f;
  /// The length at which the middle piece has scale 1; measured on the first frame.
  float startWidth = 0.0f;
  /// Growth, units per second.
  float speed = 0.0f;
  /// Where the beam starts: its local x is the beam's origin.
  engine::Ref<engine::GameObject> origionPosition;
  /// The length at which the beam ends.
  float maxSize = 0.0f;
  engine::Ref<engine::GameObject> kelmoStart;
  /// Stretched along x to the current length.
  engine::Ref<engine::GameObject> kelmoMid;
  /// The head, moved to the tip; may be absent.
  engine::Ref<engine::GameObject> kelmoEnd;
  /// Locked against an opposing beam.
  bool isInStruggleMode = false;
  /// The beam's strength in a struggle.
  float strugglePower = 0.0f;
  /// The opposing beam during a struggle.
  engine::Ref<KelmoSkillObject> enemySkillObject;
  /// How fast a power difference changes the lengths.
  float struggleSpeedParameter = 0.0f;
  /// Cap on the light-hit damage of all three pieces together.
  float MAX_DAMAGE = 0.0f;
  /// False once the light hits have passed MAX_DAMAGE.
  bool isCauseDamage = true;
  // The caster's taps on attack or a skill during a lock push harder: each adds
  // strugglePowerPerTap to the beam's power until the lock ends, up to maxStruggleTapBonus in
  // all. A quarter point a tap, three at most: an even lock goes to the faster tapper, and a
  // beam weaker by more than the cap loses however fast its caster taps.
  float strugglePowerPerTap = 0.25f;
  float maxStruggleTapBonus = 3.0f;

  /// Locks this beam and `rival` against each other (a beam of the same side is refused).
  void LockWith(KelmoSkillObject& rival);
  /// Struggling against a live opposing beam.
  bool isLocked() const { return rival() != nullptr; }
  /// The locked opponent, or null: none set, it has ended, or it left the lock.
  KelmoSkillObject* rival() const;
  /// strugglePower with this lock's taps added.
  float currentStrugglePower() const { return strugglePower + tapBonus_; }
  /// The head's world position: where a lock's beams meet.
  glm::vec3 HeadPosition() const;
  /// The nearest beam among the ancestors of `part` (its detector, its meter), or null.
  static KelmoSkillObject* Above(const engine::Transform& part);

  /// The struggle's mode switches. Animation events.
  void ChangeToStruggleMode() { isInStruggleMode = true; }
  void ChangeToNormalMode() { isInStruggleMode = false; }
  /// Counts a light hit of a piece against MAX_DAMAGE.
  void CauseDamage(float dealt);
  /// Ends the beam in play: every piece lands its final strong blow, then it is gone.
  void Remove() override;
  /// A tap of the caster on attack or a skill: pushes harder while locked.
  void OnCasterTap() override;

  void VisitFields(engine::FieldVisitor& v) override;
  /// The middle piece's box must have a width: the layout divides by it.
  void CheckFields(engine::ContentIssues& issues) const override;
  /// The pieces know their beam from the start: contacts can come before the first frame.
  void Awake() override;
  void Start() override;
  /// Growth or struggle, then the layout. The root never moves.
  void Update() override;
  /// The root's contacts do nothing; the pieces and the struggle detector act.
  void OnTriggerEnter2D(engine::Collider2D&) override {}
  void OnBecameInvisible() override { Remove(); }

 protected:
  void Rearm() override;

 private:
  /// The middle piece's box width over the root's scale; 0 when it has none.
  float MeasureStartWidth() const;
  /// The piece component on one of the three piece objects, or null.
  static SkillObjectKelmo* PieceOf(const engine::Ref<engine::GameObject>& piece);
  void Struggle(float dt);
  void Release();
  void LayOut();

  float currDamage = 0.0f;
  float tapBonus_ = 0.0f;
  float lockedFor_ = 0.0f;  // seconds of the current lock
};

}  // namespace tempest::game
