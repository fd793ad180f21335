#pragma once
// Makes the match's components and its game-mode asset loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterMatchTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
