/*
 * Registers the three AI components and the AIInfo asset type with the registry the caller passes
 * in.
 */
#include "game/ai/ai_types.h"

#include "game/ai/ai.h"
#include "game/ai/ai_info.h"
#include "game/ai/defend_ai.h"
#include "game/ai/find_target.h"

namespace tempest::game {

void RegisterAiTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<AI>();
  registry.RegisterComponent<DefendAI>();
  registry.RegisterComponent<FindTarget>();
  registry.RegisterAsset<AIInfo>();
}

}  // namespace tempest::game
