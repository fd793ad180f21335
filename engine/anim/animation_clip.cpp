/*
 * Answers what a clip shows at a given moment, by binary search over keys and frames that must
 * already be sorted by time.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace tempest::engine {

glm::vec4 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // A time strictly between the end keys finds neither begin nor end here, so both neighbours
  // exist.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *after;
  const CurveKey& a = *(after - 1);
  const float span = b.time - a.time;
  // Two keys at one time make a step; upper_bound already picked the later one.
  if (span <= 0.0f) return b.value;
  return glm::mix(a.value, b.value, (time - a.time) / span);
}

int AnimationClip::FrameIndexAt(float time) const {
  if (frames.empty()) return -1;
  auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                [](float t, const AnimationFrame& f) { return t < f.time; });
  // With frames at 0, 0.1 and 0.2, time 0.15 stops the search at index 2 and gives 1; a time
  // before the first frame still gives 0.
  return after == frames.begin() ? 0 : static_cast<int>(after - frames.begin()) - 1;
}

bool AnimationClip::UsesLook() const {
  return std::any_of(frames.begin(), frames.end(),
                     [](const AnimationFrame& f) { return f.usesLook; });
}

}  // namespace tempest::engine
