#pragma once
// SkillObjectMareth: base of every skill object a fighter releases; for now only its side,
// which the defence reflex reads to tell an opposing skill object from its own side's. The
// enabled ones are listed in the order they were enabled, so tools find them without a search
// of every component.
#include <vector>

#include "engine/content/field_visitor.h"
#include "game/fighter/type_object.h"

namespace tempest::game {

class SkillObjectMareth : public engine::ComponentOf<SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "SkillObjectMareth";

  /// The caster's side, set when the object is summoned.
  type_object skillType = type_object::PLAYER;

  /// A held object starts flying (balls); the others ignore it.
  virtual void ChangeToMove() {}
  /// True once a held object flies; the others never report moving.
  virtual bool IsMoving() const { return false; }

  /// Every enabled skill object of every world, oldest first.
  static const std::vector<SkillObjectMareth*>& Enabled() { return enabled_; }

  /// Also leaves the list: a world torn down frees objects without disabling them.
  ~SkillObjectMareth() override;

  void VisitFields(engine::FieldVisitor& v) override { v.Field("skillType", skillType); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<SkillObjectMareth*> enabled_;
};

}  // namespace tempest::game
