#include "game/skills/skill_types.h"

#include "game/skills/ignoreable_time_scale.h"
#include "game/skills/mini_skill_combo.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_loop_helper.h"
#include "game/skills/teleport_script.h"
#include "game/skills/util_skill_helper.h"

namespace tempest::game {

void RegisterSkillTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<IgnoreableTimeScale>();
  registry.RegisterComponent<SkillHelper>();
  registry.RegisterComponent<SkillControlHelper>();
  registry.RegisterComponent<SkillLoopHelper>();
  registry.RegisterComponent<MiniSkillCombo>();
  registry.RegisterComponent<UtilSkillHelper>();
  registry.RegisterComponent<TeleportScript>();
}

}  // namespace tempest::game
