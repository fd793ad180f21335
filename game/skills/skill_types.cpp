/*
 * Registers the skill components with a content registry, one call per type, so that content
 * naming them can be loaded.
 */
#include "game/skills/skill_types.h"

#include "game/skills/beam_clash.h"
#include "game/skills/ignoreable_time_scale.h"
#include "game/skills/kelmo_skill_object.h"
#include "game/skills/laser_skill.h"
#include "game/skills/mini_blast.h"
#include "game/skills/mini_skill_combo.h"
#include "game/skills/pierce_skill_object.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_loop_helper.h"
#include "game/skills/skill_object_explosion_by_position.h"
#include "game/skills/skill_object_kelmo.h"
#include "game/skills/skill_object_mareth.h"
#include "game/skills/skill_object_mareth_one_hit.h"
#include "game/skills/skill_struggle_detector.h"
#include "game/skills/struggle_meter.h"
#include "game/skills/teleport_script.h"
#include "game/skills/util_skill_helper.h"

namespace tempest::game {

// Has to run before content that uses these types is loaded into a world. The caller may pass its
// own registry; otherwise the shared one is filled.
void RegisterSkillTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<IgnoreableTimeScale>();
  registry.RegisterComponent<SkillHelper>();
  registry.RegisterComponent<SkillControlHelper>();
  registry.RegisterComponent<SkillLoopHelper>();
  registry.RegisterComponent<MiniSkillCombo>();
  registry.RegisterComponent<UtilSkillHelper>();
  registry.RegisterComponent<TeleportScript>();
  // Registering the base does not cover the classes derived from it: each has its own kTypeName
  // and needs its own line, as a new skill type will.
  registry.RegisterComponent<SkillObjectMareth>();
  registry.RegisterComponent<MiniBlast>();
  registry.RegisterComponent<PierceSkillObject>();
  registry.RegisterComponent<SkillObjectExplosionByPosition>();
  registry.RegisterComponent<SkillObjectMarethOneHit>();
  // Beams and the laser.
  registry.RegisterComponent<KelmoSkillObject>();
  registry.RegisterComponent<SkillObjectKelmo>();
  // The detector looks for its KelmoSkillObject among its ancestors as it wakes, and StruggleMeter
  // does the same, so both are of use only with the beam type registered.
  registry.RegisterComponent<SkillStruggleDetector>();
  registry.RegisterComponent<LaserSkill>();
  registry.RegisterComponent<BeamClash>();
  registry.RegisterComponent<StruggleMeter>();
}

}  // namespace tempest::game
