/*
 * Adds the module's one component type to the registry it is given.
 */
#include "game/support/support_types.h"

#include "game/support/dont_destroy_onload.h"

namespace tempest::game {

void RegisterSupportTypes(engine::ContentRegistry& registry) { registry.RegisterComponent<DontDestroyOnload>(); }

}  // namespace tempest::game
