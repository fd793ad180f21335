/*
 * Makes the tutorial's component classes known to the content registry through one call.
 */
#include "game/tutorial/tutorial_types.h"

#include "game/tutorial/action_tutorial_steps.h"
#include "game/tutorial/hold_tutorial_steps.h"
#include "game/tutorial/text_dialog.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_step.h"

namespace tempest::game {

void RegisterTutorialTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<TutorialController>();
  registry.RegisterComponent<TextDialog>();
  // TutorialStep itself is left out: it is the shared base and has no kTypeName. The controller's
  // listSteps refers to these concrete kinds through that base, so a new kind of step needs its
  // own line here.
  registry.RegisterComponent<TextStep>();
  registry.RegisterComponent<EndStep>();
  registry.RegisterComponent<MoveTutorialStep>();
  registry.RegisterComponent<AttackTutorial>();
  registry.RegisterComponent<JumpTutorial>();
  registry.RegisterComponent<ChargeTutorial>();
  registry.RegisterComponent<DefendTutorial>();
  registry.RegisterComponent<DashAttackTutorial>();
  registry.RegisterComponent<TeleportTutorial>();
  registry.RegisterComponent<SkillTutorial>();
}

}  // namespace tempest::game
