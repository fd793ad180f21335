/*
 * Registers the touch-control components with the given content registry, so that scenes and
 * templates holding them can be loaded.
 */
#include "game/controls/controls_types.h"

#include "game/controls/double_clickable_button.h"
#include "game/controls/input_controller.h"
#include "game/controls/skill_control_group.h"

namespace tempest::game {

void RegisterControlsTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<InputController>();
  registry.RegisterComponent<SkillControlGroup>();
  registry.RegisterComponent<DoubleClickableButton>();
}

}  // namespace tempest::game
