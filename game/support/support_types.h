#pragma once
// The support module's content types.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers DontDestroyOnload.
void RegisterSupportTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
