/*
 * Draws numbers from a seeded sequence, except that Value and Range use up queued scripted values
 * first. The same seed and calls give the same results.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace tempest::engine {

void Random::Seed(std::uint64_t seed) {
  state_ = seed;
  scripted_.clear();
}

// splitmix64: tiny, fast and identical on every platform.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() {
  if (!scripted_.empty()) {
    const float v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // 24 random bits over 2^24 - 1 so both 0 and 1 can come up.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

int Random::Range(int a, int b) {
  if (b < a) std::swap(a, b);
  // Both ends count, and 64 bits hold even the span of the full int range.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
  if (!scripted_.empty()) {
    const auto pick = static_cast<std::uint64_t>(Value() * static_cast<float>(span));
    // A scripted 1.0 would land one past the end: for 1 to 6, pick 6 is held to 5, giving 6.
    return a + static_cast<int>(std::min(pick, span - 1));
  }
  return a + static_cast<int>(Next() % span);
}

}  // namespace tempest::engine
