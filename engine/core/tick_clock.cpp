#include "engine/core/tick_clock.h"

namespace tempest::engine {

int TickClock::Advance(double realSeconds) {
  if (realSeconds > 0.0) owed_ += realSeconds;
  int ticks = static_cast<int>(owed_ / kTick);
  owed_ -= ticks * kTick;
  if (ticks > kMaxTicksPerDraw) ticks = kMaxTicksPerDraw;  // the rest of the stall is dropped
  return ticks;
}

}  // namespace tempest::engine
