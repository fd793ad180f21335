#pragma once
// SkillStatus: one of a fighter's three skill slots: its cooldown, which runs faster while the
// fighter charges. The HUD's ready mark and the skill button's overlay listen to it.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/support/callback.h"

namespace tempest::game {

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

  /// Raised when the slot becomes ready or stops being ready (read canUseSkill).
  Callback onReadyChanged;
  /// Raised on every step of the cooldown and when the slot is used (read CooldownFraction).
  Callback onCooldownChanged;

  /// The slot was used: not ready for a full cooldown.
  void UseSkill();
  /// The share of the cooldown still to run: 1 just used, 0 ready.
  float CooldownFraction() const { return MAX_COOLDOWN > 0.0f ? cooldown / MAX_COOLDOWN : 0.0f; }

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MarkReady(bool ready);
};

}  // namespace tempest::game
