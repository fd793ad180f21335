#pragma once
// Makes the fight camera's components loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterCameraTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
