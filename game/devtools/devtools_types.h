#pragma once
// The developers' debug tools' content types.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterDevtoolsTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
