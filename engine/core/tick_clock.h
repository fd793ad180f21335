#pragma once
// TickClock: turns the window's real time into whole 1/60 s ticks, as fighting games do. At
// most kMaxTicksPerDraw run before a draw; a longer stall is dropped, not replayed. A target
// frame rate below the tick rate holds the ticks back and hands them out in batches, one batch
// a draw, so fewer frames are drawn while the game keeps its speed.

namespace tempest::engine {

class TickClock {
 public:
  static constexpr double kTick = 1.0 / 60.0;
  static constexpr int kMaxTicksPerDraw = 4;
  /// The lowest frame rate a cap can ask for: a draw runs at most kMaxTicksPerDraw ticks.
  static constexpr int kMinFrameRate = 60 / kMaxTicksPerDraw;

  /// Adds real seconds that have passed; returns how many ticks to run now.
  int Advance(double realSeconds);
  /// Draws at most `fps` frames a second (held at kMinFrameRate and up); 0 or less, or the
  /// tick rate and more, leave every tick free to be drawn.
  void SetTargetFrameRate(int fps);

 private:
  double owed_ = 0.0;
  double frameSeconds_ = 0.0;  // the least real time between two batches; 0: no cap
  double sinceBatch_ = 0.0;
};

}  // namespace tempest::engine
