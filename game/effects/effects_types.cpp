#include "game/effects/effects_types.h"

#include "game/effects/auto_destroy_object.h"
#include "game/effects/effect_helper.h"
#include "game/effects/effects_helper.h"
#include "game/effects/ghosting_container.h"
#include "game/effects/particle_system_auto_destroy.h"
#include "game/effects/speed_line.h"
#include "game/effects/time_stop.h"

namespace tempest::game {

void RegisterEffectsTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<TimeStop>();
  registry.RegisterComponent<GhostingContainer>();
  registry.RegisterComponent<SpecialEffectsHelper>();
  registry.RegisterComponent<EffectHelper>();
  registry.RegisterComponent<SpeedLine>();
  registry.RegisterComponent<ParticleSystemAutoDestroy>();
  registry.RegisterComponent<AutoDestroyObject>();
}

}  // namespace tempest::game
