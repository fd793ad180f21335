#pragma once
// SkillStatusInfo: the skill cooldown table shared by every character: entries 0-2 are the
// player's slots 1-3, entries 3-5 the enemy's.
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"

namespace tempest::game {

class SkillStatusInfo : public engine::DataAssetOf<SkillStatusInfo> {
 public:
  static constexpr const char* kTypeName = "SkillStatusInfo";
  static constexpr std::size_t kEntries = 6;

  std::vector<float> skillCooldown;

  /// The cooldown of `slot` (1-3) for one side; 0 (and a log line at load) when missing.
  float CooldownFor(bool enemySide, int slot) const;

  void VisitFields(engine::FieldVisitor& v) override { v.Field("skillCooldown", skillCooldown); }
  void AfterLoad(engine::ContentIssues& issues) override;
};

}  // namespace tempest::game
