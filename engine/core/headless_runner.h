#pragma once
// HeadlessRunner: steps a world a number of ticks of exactly 1/60 s, with no window.
#include <functional>

namespace tempest::engine {

class World;

class HeadlessRunner {
 public:
  explicit HeadlessRunner(World& world) : world_(world) {}
  /// Runs `frames` ticks of `frameTime` seconds.
  void Run(int frames, float frameTime = 1.0f / 60.0f);
  /// Runs ticks until `done` holds or `maxFrames` have run; returns the ticks run.
  int RunUntil(const std::function<bool()>& done, int maxFrames, float frameTime = 1.0f / 60.0f);

 private:
  World& world_;
};

}  // namespace tempest::engine
