#pragma once
// SkillObjectMareth: base of every skill object a fighter releases; for now only its side,
// which the defence reflex reads to tell an opposing skill object from its own side's.
#include "engine/content/field_visitor.h"
#include "game/fighter/type_object.h"

namespace tempest::game {

class SkillObjectMareth : public engine::ComponentOf<SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "SkillObjectMareth";

  /// The caster's side, set when the object is summoned.
  type_object skillType = type_object::PLAYER;

  void VisitFields(engine::FieldVisitor& v) override { v.Field("skillType", skillType); }
};

}  // namespace tempest::game
