#pragma once
// The clock a skill's timers wait on: the one its animator runs on. A skill whose clip plays
// through a special-skill freeze (time scale 0) runs on real time, or its timers would never end.
#include "engine/anim/animator.h"

namespace tempest::game {

inline bool RunsOnRealTime(const engine::Animator* animator) {
  return animator && animator->updateMode == engine::AnimatorUpdateMode::UnscaledTime;
}

}  // namespace tempest::game
