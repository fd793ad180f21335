#pragma once
// The store module's content types.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers the persistence manager, the coin controller, DataScript and the PlayerData asset.
void RegisterStoreTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
