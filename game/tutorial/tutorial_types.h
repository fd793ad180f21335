#pragma once
// The tutorial's content types: the controller, the dialog and the ten kinds of step.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterTutorialTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
