#pragma once
// AutoFollowTargetSkillObject: a ball that homes on its target, straight at it by at most
// moveSpeed a second; without a target it flies its template's speeds, and while it explodes it
// stands still. Contacts and casts are those of any skill object.
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class AutoFollowTargetSkillObject : public engine::ComponentOf<AutoFollowTargetSkillObject, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "AutoFollowTargetSkillObject";

  /// The fighter to home on; none flies straight.
  engine::Ref<engine::GameObject> target;
  /// Homing speed, units per second.
  float moveSpeed = 0.0f;

  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  /// A copy shown again homes on no one until its new caster names a target.
  void Rearm() override;
};

}  // namespace tempest::game
