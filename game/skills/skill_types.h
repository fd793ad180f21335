#pragma once
// Makes the skill helpers and skill objects loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterSkillTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
