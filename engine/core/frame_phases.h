#pragma once
// FramePhases: where a frame's time goes, phase by phase, summed over the frames it watched.
// A world given one times each part of its step; benchmarks read it into a per-system table.
#include <array>
#include <chrono>
#include <cstddef>

namespace tempest::engine {

class FramePhases {
 public:
  /// The parts of a frame, in the frame's order.
  enum Phase : std::size_t {
    Input,          // the systems' input reading
    FirstFrame,     // first-frame hooks
    FixedHooks,     // per-physics-step hooks of components
    Physics,        // the physics step and its contact callbacks
    Update,         // per-frame hooks
    Routines,       // routines and delayed calls that came due
    Animation,      // animators and their events
    LateUpdate,     // after-frame hooks (the camera)
    Visibility,     // the systems after them: particles, visibility callbacks, UI layout
    Draw,           // drawing (nothing in a headless run)
    EndOfFrame,     // end-of-frame routines, removal of destroyed objects, scene loads
    kCount
  };

  /// The phase's name in tables and counters ("fixed_hooks").
  static const char* Name(Phase phase);

  /// Seconds spent in `phase` over every frame watched.
  double seconds(Phase phase) const { return seconds_[phase]; }
  /// Frames watched.
  long long frames() const { return frames_; }
  void Reset() { *this = FramePhases{}; }

 private:
  friend class World;
  using Clock = std::chrono::steady_clock;
  /// Adds the time since the last lap to `phase`.
  void Lap(Phase phase) {
    const Clock::time_point now = Clock::now();
    seconds_[phase] += std::chrono::duration<double>(now - lap_).count();
    lap_ = now;
  }
  void BeginFrame() {
    ++frames_;
    lap_ = Clock::now();
  }

  std::array<double, kCount> seconds_{};
  long long frames_ = 0;
  Clock::time_point lap_{};
};

}  // namespace tempest::engine
