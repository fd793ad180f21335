#include "game/effects/effects_helper.h"

namespace tempest::game {

// The spark templates and their lists come with the fight's effects; until then a hit places none.
void SpecialEffectsHelper::GenerateRandomPositionEffectFromList(glm::vec3) {}

void SpecialEffectsHelper::GenRandomSkillEffect(engine::GameObject*) {}

}  // namespace tempest::game
