#pragma once
// SpecialEffectsHelper: places hit sparks and blasts; for now it counts the sparks asked for.
#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class SpecialEffectsHelper : public engine::ComponentOf<SpecialEffectsHelper> {
 public:
  static constexpr const char* kTypeName = "SpecialEffectsHelper";

  /// The scene's helper, set on wake.
  inline static engine::Ref<SpecialEffectsHelper> Instance;

  /// A melee hit spark near `characterPosition`.
  void GenerateRandomPositionEffectFromList(glm::vec3 characterPosition);
  /// A skill hit spark on `enemy`.
  void GenRandomSkillEffect(engine::GameObject* enemy);

  int meleeSparks() const { return meleeSparks_; }
  int skillSparks() const { return skillSparks_; }

  void Awake() override { Instance = this; }

 private:
  int meleeSparks_ = 0;
  int skillSparks_ = 0;
};

}  // namespace tempest::game
