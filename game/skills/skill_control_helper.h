#pragma once
// SkillControlHelper: the last destroyable skill object a fighter summoned: the clip throws it
// when it is a held ball, a knock-down of the caster before the throw takes it away, and the
// caster's taps while casting reach it (a locked beam pushes harder).
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class SkillObjectMareth;

class SkillControlHelper : public engine::ComponentOf<SkillControlHelper> {
 public:
  static constexpr const char* kTypeName = "SkillControlHelper";

  /// Makes `skillObject` the one controlled (every destroyable summon replaces the last).
  void SetSkillObjToControl(SkillObjectMareth* skillObject);
  /// Animation event: the controlled object, if it still exists, starts moving.
  void ChangeSkillObjectToMove();
  /// The caster is knocked down: a controlled object that is not moving yet is destroyed.
  void CancelSkillWhenShock();
  /// The object controlled now, or null once it is gone.
  SkillObjectMareth* controlled() const;

  /// Listens to the caster on the same object: a knock-down drops the held skill object, and
  /// its taps while casting go to the controlled object.
  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void PassCasterTap();
  engine::Ref<SkillObjectMareth> skillObject_;
};

}  // namespace tempest::game
