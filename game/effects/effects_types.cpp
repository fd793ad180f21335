/*
 * Registers three effect components with the given registry; content that uses them needs this
 * call before it is loaded.
 */
#include "game/effects/effects_types.h"

#include "game/effects/effects_helper.h"
#include "game/effects/ghosting_container.h"
#include "game/effects/time_stop.h"

namespace tempest::game {

void RegisterEffectsTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<TimeStop>();
  registry.RegisterComponent<GhostingContainer>();
  registry.RegisterComponent<SpecialEffectsHelper>();
}

}  // namespace tempest::game
