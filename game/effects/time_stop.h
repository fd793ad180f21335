#pragma once
// TimeStop: the hit-stop. A landed blow drops the global time scale for a moment of real time,
// then ramps it back to normal; a new blow restarts the hold. It does not consult the match:
// the match controller holds time at 0 while paused or over, whatever the ramp does.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class TimeStop : public engine::ComponentOf<TimeStop> {
 public:
  static constexpr const char* kTypeName = "TimeStop";

  /// Ramp rate back to normal, in time-scale units per real second.
  float speed = 0.0f;

  /// Drops the time scale to `ChangeTime` and, after `delay` real seconds, ramps it back to 1
  /// at `restoreSpeed` per real second.
  void StopTime(float ChangeTime, int restoreSpeed, float delay);
  /// True while the ramp back to normal runs.
  bool restoring() const { return RestoreTime; }
  /// True while the real-time hold before the ramp counts down.
  bool holding() const { return holding_; }

  void Start() override;
  void Update() override;
  /// A hit-stop ends with its owner: a fighter swapped out or destroyed mid-stop leaves time
  /// running, never stuck slow.
  void OnDisable() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine StartTimeAgain(float amt);
  /// The time scale back to 1 when this hit-stop still holds it down.
  void EndHitStop();

  bool RestoreTime = false;
  bool holding_ = false;
  engine::RoutineId countdown_ = 0;
};

}  // namespace tempest::game
