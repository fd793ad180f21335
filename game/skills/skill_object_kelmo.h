#pragma once
// SkillObjectKelmo: one of a beam's three pieces (start, middle, head), hitting what stands in it.
// Every delayCastAtkTime it lands a light blow on each enemy fighter inside its box, counted
// against the beam's shared MAX_DAMAGE; a one-hit piece ends the whole beam on touching an
// enemy. It follows its beam and never moves by itself.
#include <cstdint>

#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class KelmoSkillObject;

class SkillObjectKelmo : public engine::ComponentOf<SkillObjectKelmo, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "SkillObjectKelmo";

  /// The first touch of an enemy fighter ends the whole beam in one blow.
  bool isOneHitSkill = false;
  /// Seconds between the piece's box casts.
  float delayCastAtkTime = 0.0f;
  /// Seconds since the last cast.
  float currentTimeCastAtkTime = 0.0f;
  /// The beam root; it sets this as it wakes.
  engine::Ref<KelmoSkillObject> parent;

  /// The box cast: 1 is the final blow (strong, uncounted) unless the piece is light; else a
  /// light blow while the beam's cap allows, and only the hit effect past it.
  void CastAttackByBoxCollider(std::int32_t isStrongAtk) override;

  void VisitFields(engine::FieldVisitor& v) override;
  /// The periodic cast; no movement of its own.
  void Update() override;
  /// One-hit: the touching piece strikes, then the whole beam ends; else the base handler.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// The beam is unseen when its stretched middle is: the middle piece speaks for it.
  void OnBecameInvisible() override;

 protected:
  void Rearm() override;

 private:
  /// A piece fights for its beam's side, which the summon sets once the copy is shown.
  void TakeBeamSide();
};

}  // namespace tempest::game
