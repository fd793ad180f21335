#pragma once
// Makes the AI components and the AI tuning record loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers AI, DefendAI and the AIInfo data asset with `registry`.
void RegisterAiTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
