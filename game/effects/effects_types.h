#pragma once
// Makes the fight's effect components (sparks, ghost trails, the hit-stop) loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterEffectsTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
