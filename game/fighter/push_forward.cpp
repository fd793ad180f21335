#include "game/fighter/push_forward.h"

#include "engine/core/world.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void PushForward::Awake() { playerController = GetComponent<PlayerController>(); }

void PushForward::StartPush() {
  isPushingForward = true;
  timeCounter = 0.0f;
}

void PushForward::DisableGhostEffect() { StartRoutine(IEDisableGhostEffect()); }

void PushForward::Update() {
  PlayerController* pc = playerController.get();
  if (!isPushingForward || !pc) return;
  if (pc->IsCastTarget(rayCastLength)) {
    isPushingForward = false;
    DisableGhostEffect();
  }
  // This frame's step is taken even when the opponent has just been reached. The slide moves
  // the fighter directly and is not held to the stage bounds.
  const float dt = engine::Time().deltaTime;
  timeCounter += dt;
  glm::vec3 p = transform().position();
  p.x += pushForwardSpeed * dt * static_cast<float>(pc->GetIntDirection());
  transform().SetPosition(p);
  if (timeCounter >= pushTime) {
    isPushingForward = false;
    DisableGhostEffect();
  }
}

engine::Routine PushForward::IEDisableGhostEffect() {
  co_await engine::WaitForSeconds{delayDisableGhostEff};
  if (PlayerController* pc = playerController.get()) pc->DisableGhostEffect();
}

void PushForward::VisitFields(engine::FieldVisitor& v) {
  v.Field("pushForwardSpeed", pushForwardSpeed);
  v.Field("rayCastLength", rayCastLength);
  v.Field("pushTime", pushTime);
  v.Field("isPushingForward", isPushingForward);
  v.Field("delayDisableGhostEff", delayDisableGhostEff);
}

}  // namespace tempest::game
