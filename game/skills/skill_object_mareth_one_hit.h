#pragma once
// SkillObjectMarethOneHit: a shot that hits each enemy fighter once as it touches it: with an
// explosion state it stops, deals a light hit and plays its explosion; without one it hits and,
// if the template says so, is destroyed. It never clashes with skill objects.
#include <string>

#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class SkillObjectMarethOneHit : public engine::ComponentOf<SkillObjectMarethOneHit, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "SkillObjectMarethOneHit";

  /// The explosion's animation state.
  std::string explosionName;
  /// While true the object hits nothing; its own animation sets it.
  bool isDissappear = false;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Rearm() override;

 private:
  bool isDestroyOnHit = false;
};

}  // namespace tempest::game
