#pragma once
// SkillControlGroup: the three skill buttons' cooldown overlays; for now it keeps the fill
// amounts the skill slots report.
#include <array>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class SkillControlGroup : public engine::ComponentOf<SkillControlGroup> {
 public:
  static constexpr const char* kTypeName = "SkillControlGroup";

  /// The fight scene's group, set on wake.
  inline static engine::Ref<SkillControlGroup> instance;

  /// Sets the overlay of button `indexOfBtn` (0 to 2) to `value` (1 covers it).
  void UpdateSkillBtnStatus(int indexOfBtn, float value);
  /// The overlay fill of button `indexOfBtn` as last set (0 out of range).
  float overlayFill(int indexOfBtn) const;

  void Awake() override { instance = this; }

 private:
  std::array<float, 3> fill_{};
};

}  // namespace tempest::game
