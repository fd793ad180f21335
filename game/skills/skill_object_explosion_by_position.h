#pragma once
// SkillObjectExplosionByPosition: a shot thrown at the ground that stops and plays its
// "Explosion" once it falls below a world height; the explosion's clip deals the damage.
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class SkillObjectExplosionByPosition
    : public engine::ComponentOf<SkillObjectExplosionByPosition, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "SkillObjectExplosionByPosition";

  /// World height below which it explodes.
  float explosionY = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;
  /// Flies; below explosionY it stops and asks for "Explosion" every frame, which keeps the
  /// explosion running rather than starting it over.
  void Update() override;
};

}  // namespace tempest::game
