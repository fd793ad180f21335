#pragma once
// The selection screen's and the settings panel's content types.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterSelectionTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
