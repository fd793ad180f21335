#include "game/effects/effects_helper.h"

namespace tempest::game {

void SpecialEffectsHelper::GenerateRandomPositionEffectFromList(glm::vec3) { ++meleeSparks_; }

void SpecialEffectsHelper::GenRandomSkillEffect(engine::GameObject*) { ++skillSparks_; }

}  // namespace tempest::game
