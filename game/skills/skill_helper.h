#pragma once
// SkillHelper: the fighter's skill-animation helper; for now the dust puff and the end of the
// special-skill focus, which the fighter's own moves call.
#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"

namespace tempest::game {

class SkillHelper : public engine::ComponentOf<SkillHelper> {
 public:
  static constexpr const char* kTypeName = "SkillHelper";

  /// Dust puff template and where it appears.
  engine::TemplateRef dustEffect;
  engine::Ref<engine::GameObject> dustTransform;
  /// True from a focus until OutFocus.
  bool isFocusing = false;

  /// Creates a dust puff at `dustTransform` (nothing when either is unset).
  void SumonDustEffect();
  /// Ends the special-skill focus if one runs: game time runs again.
  void OutFocus();

  /// Listens to the caster on the same object: its knock-down ends the focus, its dust shows.
  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
