#pragma once
// Makes the training lab loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterTrainingTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
