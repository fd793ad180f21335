#pragma once
// SkillControlGroup: the cooldown overlays of the three skill buttons. Each skill slot reports
// its remaining cooldown fraction here every frame; the overlay's radial fill shows it, and the
// touch controls read that fill to tell a tap that the skill is not ready.
#include <array>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Image;
}

namespace tempest::game {

class SkillControlGroup : public engine::ComponentOf<SkillControlGroup> {
 public:
  static constexpr const char* kTypeName = "SkillControlGroup";

  /// The skill buttons' objects (for the layout's sake; nothing reads them).
  std::vector<engine::Ref<engine::GameObject>> skillBtns;
  /// Entry i is the overlay of skill button i + 1.
  std::vector<engine::Ref<engine::Image>> overlayBtn;
  /// The fight scene's group, set on wake.
  inline static engine::Ref<SkillControlGroup> instance;

  /// Sets the overlay of button `indexOfBtn` (0 to 2) to `value` (1 covers it, 0 is ready).
  void UpdateSkillBtnStatus(int indexOfBtn, float value);
  /// Covers the overlay of button `index` (0 to 2).
  void UseSkill(int index) { UpdateSkillBtnStatus(index, 1.0f); }
  /// The fill last set for button `indexOfBtn` (0 out of range), with or without an overlay.
  float overlayFill(int indexOfBtn) const;

  void Awake() override { instance = this; }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::array<float, 3> fill_{};
  bool loggedMissing_ = false;
};

}  // namespace tempest::game
