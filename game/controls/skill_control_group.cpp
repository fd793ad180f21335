/*
 * Keeps the last cooldown fraction of each skill button and copies it to the matching overlay
 * image. The stored copy is written first, so it stays current when the image is missing.
 */
#include "game/controls/skill_control_group.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace tempest::game {

void SkillControlGroup::UpdateSkillBtnStatus(int indexOfBtn, float value) {
  if (indexOfBtn < 0 || indexOfBtn >= static_cast<int>(fill_.size())) {
    engine::Log("SkillControlGroup: no skill button " + std::to_string(indexOfBtn));
    return;
  }
  const auto i = static_cast<std::size_t>(indexOfBtn);
  fill_[i] = value;
  // The list comes from content and may hold fewer than three entries, or empty ones.
  if (engine::Image* overlay = i < overlayBtn.size() ? overlayBtn[i].get() : nullptr) {
    overlay->fillAmount = value;
  } else if (!loggedMissing_) {
    // Reported every frame by every slot: said once.
    loggedMissing_ = true;
    // The message counts buttons from 1, so index 0 is reported as button 1.
    engine::Log("SkillControlGroup '" + gameObject().name() + "': no overlay for skill button " +
                std::to_string(indexOfBtn + 1));
  }
}

float SkillControlGroup::overlayFill(int indexOfBtn) const {
  return indexOfBtn >= 0 && indexOfBtn < static_cast<int>(fill_.size()) ? fill_[static_cast<std::size_t>(indexOfBtn)]
                                                                         : 0.0f;
}

void SkillControlGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("skillBtns", skillBtns);
  v.Field("overlayBtn", overlayBtn);
}

}  // namespace tempest::game
