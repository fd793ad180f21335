#include "engine/core/tick_clock.h"

#include <algorithm>

namespace tempest::engine {

int TickClock::Advance(double realSeconds) {
  if (realSeconds > 0.0) {
    owed_ += realSeconds;
    sinceBatch_ += realSeconds;
  }
  if (sinceBatch_ < frameSeconds_) return 0;  // the cap holds this batch back
  int ticks = static_cast<int>(owed_ / kTick);
  owed_ -= ticks * kTick;
  if (ticks > kMaxTicksPerDraw) ticks = kMaxTicksPerDraw;  // the rest of the stall is dropped
  // The next batch is due a frame after this one was, whatever the loop's own jitter.
  if (ticks > 0) sinceBatch_ = std::min(sinceBatch_ - frameSeconds_, frameSeconds_);
  return ticks;
}

void TickClock::SetTargetFrameRate(int fps) {
  const bool capped = fps > 0 && fps < static_cast<int>(1.0 / kTick + 0.5);
  frameSeconds_ = capped ? 1.0 / std::max(fps, kMinFrameRate) : 0.0;
}

}  // namespace tempest::engine
