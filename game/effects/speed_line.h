#pragma once
// SpeedLine: the focus lines over the screen during a special skill's close-up; its clips sweep
// them in and out, and the end clip switches the overlay off.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Animator;
}

namespace tempest::game {

class SpeedLine : public engine::ComponentOf<SpeedLine> {
 public:
  static constexpr const char* kTypeName = "SpeedLine";

  /// The overlay's own animator, taken on wake.
  engine::Ref<engine::Animator> animator;

  /// Plays "SpeedLine_Start".
  void ShowSpeedLine();
  /// Plays "SpeedLine_End".
  void HideSpeedLine();
  /// Switches the overlay off (the end of "SpeedLine_End" calls it).
  void Hide();

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Play(const char* state);
};

}  // namespace tempest::game
