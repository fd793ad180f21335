/*
 * Changes the game's time scale for a hit and then brings it back to 1. StopTime starts a
 * countdown, or goes straight to the recovery when there is no delay; the countdown ends by
 * setting RestoreTime, and Update then raises the scale frame by frame. holding_ and RestoreTime
 * mark these two phases, and EndHitStop acts only during them.
 */
#include "game/effects/time_stop.h"

#include "engine/core/world.h"

namespace tempest::game {

void TimeStop::Start() { RestoreTime = false; }

void TimeStop::StopTime(float ChangeTime, int restoreSpeed, float delay) {
  speed = static_cast<float>(restoreSpeed);
  if (delay > 0.0f) {
    // A new hit replaces the running countdown, which would otherwise end the new hold early.
    if (holding_) StopRoutine(countdown_);
    holding_ = true;
    countdown_ = StartRoutine(StartTimeAgain(delay));
  } else {
    RestoreTime = true;
  }
  if (world()) world()->time().timeScale = ChangeTime;
}

engine::Routine TimeStop::StartTimeAgain(float amt) {
  float remaining = amt;
  while (remaining > 0.0f) {
    // Real time is counted because game time stands still at a scale of 0 and the hold would never
    // end.
    remaining -= world()->time().unscaledDeltaTime;
    co_await engine::NextFrame{};
  }
  holding_ = false;
  RestoreTime = true;
}

void TimeStop::Update() {
  if (!RestoreTime) return;
  engine::GameTime& t = world()->time();
  if (t.timeScale < 1.0f) {
    // The speed is scale regained per real second: at 2, going from 0.2 to 1 takes about 0.4 s.
    t.timeScale += t.unscaledDeltaTime * speed;  // the last step may pass 1; the next sets 1
  } else {
    t.timeScale = 1.0f;
    RestoreTime = false;
  }
}

void TimeStop::OnDisable() { EndHitStop(); }

void TimeStop::EndHitStop() {
  if (!holding_ && !RestoreTime) return;
  holding_ = false;
  RestoreTime = false;
  // 0 belongs to the pause, the game over and the special-skill focus, which end it themselves.
  engine::GameTime& t = world()->time();
  if (t.timeScale > 0.0f && t.timeScale < 1.0f) t.timeScale = 1.0f;
}

void TimeStop::VisitFields(engine::FieldVisitor& v) { v.Field("speed", speed); }

}  // namespace tempest::game
