#pragma once
// SkillStatus: one of a fighter's three skill slots: its cooldown, which runs faster while the
// fighter charges, and its ready mark on the HUD and the skill button.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class HealthBar;
class PlayerController;

class SkillStatus : public engine::ComponentOf<SkillStatus> {
 public:
  static constexpr const char* kTypeName = "SkillStatus";

  /// The slot number, 1 to 3.
  std::int32_t indexSkill = 0;
  /// Seconds from use to ready; the spawner sets it.
  float MAX_COOLDOWN = 0.0f;
  /// Seconds left until ready; 0 when ready.
  float cooldown = 0.0f;
  engine::Ref<PlayerController> playerController;
  bool canUseSkill = false;
  /// Cooldown speed factor while the fighter charges.
  float fastChargeSpeed = 0.0f;

  /// The slot was used: not ready for a full cooldown.
  void UseSkill();

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MarkReady(bool ready);
  engine::Ref<HealthBar> targetHealthBar;
};

}  // namespace tempest::game
