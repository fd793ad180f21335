#pragma once
// Makes the game's data asset types and the event listener loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers every data asset type of game/data and GameEventListener with `registry`.
void RegisterDataTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
