#pragma once
// PushForward: the short forward slide of every attack; it stops once an opponent is close
// ahead or after pushTime, and ends the ghost trail a moment later.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class PushForward : public engine::ComponentOf<PushForward> {
 public:
  static constexpr const char* kTypeName = "PushForward";

  float pushForwardSpeed = 0.0f;
  float rayCastLength = 0.0f;
  float pushTime = 0.0f;
  bool isPushingForward = false;
  float delayDisableGhostEff = 0.1f;

  /// Starts a slide from now.
  void StartPush();
  /// Ends the fighter's ghost trail after delayDisableGhostEff.
  void DisableGhostEffect();
  float timeSinceStart() const { return timeCounter; }

  void Awake() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine IEDisableGhostEffect();

  engine::Ref<PlayerController> playerController;
  float timeCounter = 0.0f;
};

}  // namespace tempest::game
