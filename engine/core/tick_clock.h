#pragma once
// TickClock: turns the window's real time into whole 1/60 s ticks, as fighting games do. At
// most kMaxTicksPerDraw run before a draw; a longer stall is dropped, not replayed.

namespace tempest::engine {

class TickClock {
 public:
  static constexpr double kTick = 1.0 / 60.0;
  static constexpr int kMaxTicksPerDraw = 4;
  /// Adds real seconds that have passed; returns how many ticks to run now.
  int Advance(double realSeconds);

 private:
  double owed_ = 0.0;
};

}  // namespace tempest::engine
