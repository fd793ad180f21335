#pragma once
// GameTime: the clocks of the frame (scaled and real), the time scale and the fixed step.
#include <cstdint>

namespace tempest::engine {

struct GameTime {
  /// Seconds of this frame times the time scale (the fixed step inside fixed-step hooks).
  float deltaTime = 0.0f;
  /// Seconds of this frame, ignoring the time scale (capped at maxDeltaTime).
  float unscaledDeltaTime = 0.0f;
  /// 1 is normal speed, 0 stops scaled time, routines' scaled waits, delayed calls and physics.
  float timeScale = 1.0f;
  float fixedDeltaTime = 1.0f / 60.0f;
  float maxDeltaTime = 0.1f;
  /// Scaled and real seconds since start, and scaled seconds of the fixed steps taken.
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  /// Scaled time waiting for the next fixed step.
  double fixedAccumulator = 0.0;
  std::int64_t frameCount = 0;
  /// Frames a window draws a second at most; below the tick rate fewer frames are drawn while
  /// the ticks keep their pace (TickClock).
  int targetFrameRate = 60;
};

}  // namespace tempest::engine
