/*
 * Registers the seven developer components with the content registry. A new tool needs both its
 * include and its line here. Nothing here depends on the build: the tools with debug keys test
 * kDebugTools in their own Update.
 */
#include "game/devtools/devtools_types.h"

#include "game/devtools/debug_script.h"
#include "game/devtools/fps_display.h"
#include "game/devtools/ray_debugger.h"
#include "game/devtools/reset_enemy.h"
#include "game/devtools/skill_attack_damage_debug_helper.h"
#include "game/devtools/test_character_skill.h"
#include "game/devtools/test_load.h"

namespace tempest::game {

void RegisterDevtoolsTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<DebugScript>();
  registry.RegisterComponent<FPSDisplay>();
  registry.RegisterComponent<RayDebugger>();
  registry.RegisterComponent<SkillAttackDamageDebugHelper>();
  registry.RegisterComponent<TestCharacterSkill>();
  registry.RegisterComponent<TestLoad>();
  registry.RegisterComponent<ResetEnemy>();
}

}  // namespace tempest::game
