#pragma once
// Combo: where a fighter stands in its chain of blows: the step the next attack plays, and the
// window after each blow within which the next one carries the chain on. A chain of `length`
// blows starts over after its last one, or when the window runs out.
#include <cstdint>

namespace tempest::game {

class Combo {
 public:
  struct Blow {
    std::int32_t step;  // from 0: the clip is "Attack" + (step + 1)
    bool last;          // it finishes the chain
  };

  /// The blow an attack plays now, with `window` seconds for the next one to follow it.
  Blow Next(std::int32_t length, float window);
  /// Runs the window down by `dt` seconds; the chain starts over when it closes.
  void Tick(float dt);

  /// The step the next attack plays.
  std::int32_t step() const { return step_; }
  float timeLeft() const { return timeLeft_; }

 private:
  std::int32_t step_ = 0;
  float timeLeft_ = 0.0f;
};

}  // namespace tempest::game
