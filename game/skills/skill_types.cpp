#include "game/skills/skill_types.h"

#include "game/skills/ghosting_container.h"
#include "game/skills/ignoreable_time_scale.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/skill_helper.h"
#include "game/skills/effects_helper.h"
#include "game/skills/teleport_script.h"
#include "game/skills/time_stop.h"

namespace tempest::game {

void RegisterSkillTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<TimeStop>();
  registry.RegisterComponent<IgnoreableTimeScale>();
  registry.RegisterComponent<SkillHelper>();
  registry.RegisterComponent<SkillControlHelper>();
  registry.RegisterComponent<GhostingContainer>();
  registry.RegisterComponent<SpecialEffectsHelper>();
  registry.RegisterComponent<TeleportScript>();
}

}  // namespace tempest::game
