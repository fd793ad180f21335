#pragma once
// SkillControlHelper: remembers the skill object the fighter summoned last and drops it when
// the caster is knocked down before launching it; for now a held object is any scene object.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class SkillControlHelper : public engine::ComponentOf<SkillControlHelper> {
 public:
  static constexpr const char* kTypeName = "SkillControlHelper";

  /// Makes `skillObject` the controlled skill object.
  void SetSkillObjToControl(engine::GameObject* skillObject) { skillObject_ = skillObject; }
  /// The caster was knocked down: a controlled object that still exists is destroyed.
  void CancelSkillWhenShock();

  /// Listens to the caster on the same object: a knock-down drops the held skill object.
  void Awake() override;

 private:
  engine::Ref<engine::GameObject> skillObject_;
};

}  // namespace tempest::game
