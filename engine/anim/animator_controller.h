#pragma once
// AnimatorController: the named states an animator can play, each with its clip, speed and
// the state that follows it; loaded once and shared by every animator that uses it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace tempest::engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // never null: a state whose clip failed is empty
  float speed = 1.0f;
  /// Index of the state a non-looping clip goes on to when it ends, or -1 to hold.
  int nextState = -1;
};

struct AnimatorController {
  /// File path, for log lines.
  std::string name;
  std::vector<AnimatorState> states;
  /// The state started when the animator is enabled, or -1 when there are no states.
  int defaultState = -1;

  /// Index of the state called `name`, or -1.
  int FindState(std::string_view stateName) const;
  /// Largest number of tracks of any state's clip (the animator sizes its target cache once).
  std::size_t MaxTracks() const;
};

}  // namespace tempest::engine
