#pragma once
// Makes the touch controls' components loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterControlsTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
