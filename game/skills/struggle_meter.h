#pragma once
// StruggleMeter: the tug-of-war bar over a beam lock, split between the two sides.
// Each side's share of the length both beams have left before losing shows in its colour from
// its own end, so the bar fills to one end as the losing beam reaches its end. It shows over the
// player's side's beam while that beam is locked, and hides otherwise; a pulsing "TAP!" over it
// tells the player that tapping pushes harder.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class KelmoSkillObject;

class StruggleMeter : public engine::ComponentOf<StruggleMeter> {
 public:
  static constexpr const char* kTypeName = "StruggleMeter";

  /// The two fills; each spans the whole bar at its content scale.
  engine::Ref<engine::GameObject> ownFill;
  engine::Ref<engine::GameObject> rivalFill;
  /// The "TAP!" hint, a child shown with the bar; it swells and shrinks tapPulsesPerSecond times
  /// a second (real time, so a hit-stop does not freeze it) by up to tapPulse of its size.
  engine::Ref<engine::GameObject> tapHint;
  float tapPulsesPerSecond = 3.0f;
  float tapPulse = 0.15f;
  /// The bar's width in the world, and its height over the clash point.
  float barWidth = 2.0f;
  float lift = 1.4f;

  /// This beam's share of the lock, 0 (about to lose) to 1 (about to win); 0.5 unlocked.
  float share() const { return share_; }

  void VisitFields(engine::FieldVisitor& v) override;
  void Awake() override;
  /// After the beam's update (a child's components come after the root's).
  void Update() override;

 private:
  void Show(bool shown);
  void Fill(engine::GameObject* fill, float from, float to) const;

  engine::Ref<KelmoSkillObject> beam_;
  void PulseTapHint();

  glm::vec3 fillScale_{1.0f};  // the fills' content scale: the whole bar
  glm::vec3 tapScale_{1.0f};   // the hint's content scale, at rest
  double lockedSince_ = 0.0;   // real time the lock began
  float share_ = 0.5f;
  bool shown_ = true;
};

}  // namespace tempest::game
