#pragma once
// Makes the sound managers loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterAudioTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

}  // namespace tempest::game
