/*
 * Looks up cooldowns by side and slot, and reports bad tables at load while repairing only
 * negative entries.
 */
#include "game/fighter/skill_status_info.h"

namespace tempest::game {

float SkillStatusInfo::CooldownFor(bool enemySide, int slot) const {
  if (slot < 1 || slot > 3) return 0.0f;
  // Enemy slot 2 gives 1 + 3 = entry 4; a list too short for that yields 0.
  const std::size_t i = static_cast<std::size_t>(slot - 1) + (enemySide ? 3u : 0u);
  return i < skillCooldown.size() ? skillCooldown[i] : 0.0f;
}

void SkillStatusInfo::AfterLoad(engine::ContentIssues& issues) {
  if (skillCooldown.size() != kEntries)
    issues.Add("/skillCooldown", "expected 6 cooldowns (player's slots 1-3, then the enemy's), found " +
                                     std::to_string(skillCooldown.size()));
  for (std::size_t i = 0; i < skillCooldown.size(); ++i)
    if (skillCooldown[i] < 0.0f) {
      issues.Add("/skillCooldown/" + std::to_string(i), "expected a cooldown of 0 seconds or more; 0 used");
      skillCooldown[i] = 0.0f;
    }
}

}  // namespace tempest::game
