#pragma once
// SpecialEffectsHelper: where a hit asks for its spark; the spark lists come with the fight's effects.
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

  void Awake() override { Instance = this; }
};

}  // namespace tempest::game
