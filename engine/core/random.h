#pragma once
// Random: the game's one seedable source of random draws; tests seed it or script its draws.
#include <cstdint>
#include <deque>
#include <vector>

namespace tempest::engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  /// Restarts the sequence from `seed` and drops any scripted draws.
  void Seed(std::uint64_t seed);
  /// A uniform float in [0, 1]; scripted draws come first.
  float Value();
  /// A uniform integer in [a, b], both included.
  int Range(int a, int b);
  /// A uniform float in [a, b].
  float Range(float a, float b) { return a + (b - a) * Value(); }
  /// Queues draws that Value() returns, in order, before the generator's own.
  void Script(const std::vector<float>& draws) { scripted_.insert(scripted_.end(), draws.begin(), draws.end()); }
  /// The generator's state, for world hashes.
  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t Next();
  std::uint64_t state_ = 0;
  std::deque<float> scripted_;
};

}  // namespace tempest::engine
