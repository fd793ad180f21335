#include "game/controls/skill_control_group.h"

namespace tempest::game {

void SkillControlGroup::UpdateSkillBtnStatus(int indexOfBtn, float value) {
  if (indexOfBtn >= 0 && indexOfBtn < 3) fill_[static_cast<std::size_t>(indexOfBtn)] = value;
}

float SkillControlGroup::overlayFill(int indexOfBtn) const {
  return indexOfBtn >= 0 && indexOfBtn < 3 ? fill_[static_cast<std::size_t>(indexOfBtn)] : 0.0f;
}

}  // namespace tempest::game
