#pragma once
// DefendAI: the opponent AI's defence reflex. While armed it looks a short way ahead and makes
// the AI defend against an opposing fighter casting a skill or an opposing skill object; each
// recovery from a hit arms it by chance, and a while after it fires the AI returns to IDLE.
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_2d.h"

namespace tempest::game {

class AI;

class DefendAI : public engine::ComponentOf<DefendAI> {
 public:
  static constexpr const char* kTypeName = "DefendAI";

  /// Not read: the chance of arming is the AI record's percentDefend.
  float percentDefend = 0.0f;
  /// Length of the defence view.
  float defendLength = 2.5f;
  /// Seconds from a defence (or from the reflex's first frame) to the AI's return to IDLE.
  float timeDefend = 0.6f;
  /// The reflex is armed.
  bool canDefend = false;

  /// Arms the reflex with the AI record's percentDefend chance.
  void ResetCanDefend();
  /// Waits timeDefend seconds of game time, then sends the AI to IDLE.
  engine::Routine ReturnIdleAfterDefend();

  // Read-only views of private state, for the overlay and tests.
  bool returnStillToStart() const { return firstTimeCallThread; }
  const std::vector<engine::RaycastHit2D>& lastHits() const { return hits; }

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ChangeToDefend();
  /// True when `hit` is an opposing fighter casting a skill or an opposing skill object.
  bool IsThreat(const engine::RaycastHit2D& hit) const;

  engine::Ref<AI> ai;
  std::vector<engine::RaycastHit2D> hits;
  bool firstTimeCallThread = true;
};

}  // namespace tempest::game
