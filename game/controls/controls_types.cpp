#include "game/controls/controls_types.h"

#include "game/controls/input_controller.h"
#include "game/controls/skill_control_group.h"

namespace tempest::game {

void RegisterControlsTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<InputController>();
  registry.RegisterComponent<SkillControlGroup>();
}

}  // namespace tempest::game
