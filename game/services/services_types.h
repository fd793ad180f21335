#pragma once
// The platform services' content types: the review launcher, the notification helper, the game service and the link buttons.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterServicesTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
