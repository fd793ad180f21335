#pragma once
// HealthBar: one side's HUD bar; for now it records the skill-ready marks the slots set.
#include <array>

#include "engine/content/field_visitor.h"

namespace tempest::game {

class HealthBar : public engine::ComponentOf<HealthBar> {
 public:
  static constexpr const char* kTypeName = "HealthBar";

  /// Shows or hides the ready mark of skill slot `index` (1 to 3).
  void SetSkillReady(int index, bool isReady);
  /// The ready mark of slot `index` as last set (false for a slot out of range).
  bool IsSkillReady(int index) const;

 private:
  std::array<bool, 3> skillReady_{};
};

}  // namespace tempest::game
