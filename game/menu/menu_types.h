#pragma once
// The menus' content types: the main menu, the loading overlay and the pop-ups.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterMenuTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
