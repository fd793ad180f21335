#pragma once
// Makes the AI components loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterAiTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
