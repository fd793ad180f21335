#pragma once
// The game's part of content: every component and data asset type of every game module, so
// templates, scenes and data files can name them.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers the types of game/data, effects, fighter, skills, ai, controls, camera, audio and
/// match, and the checks of the art files.
void RegisterGameContent(engine::ContentRegistry& registry);

}  // namespace tempest::game
