#pragma once
// Makes the fighter's component and data asset types loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers the fighter's components and SkillStatusInfo with `registry`.
void RegisterFighterTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
