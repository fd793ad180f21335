#pragma once
// The clock a skill runs on. A skill whose clip plays through a special-skill freeze (time scale
// 0) or its own slow motion runs on real time, or its timers would never end; and no skill sets
// time running while its match holds it still (paused or over).
#include "engine/anim/animator.h"

namespace tempest::engine {
class World;
}

namespace tempest::game {

class PlayerController;

inline bool RunsOnRealTime(const engine::Animator* animator) {
  return animator && animator->updateMode == engine::AnimatorUpdateMode::UnscaledTime;
}

/// The caster's animator on real time or back on game time; nothing without either.
void RunCasterClipOnRealTime(const PlayerController* caster, bool realTime);

/// Sets the world's time scale for a caster's skill, unless the caster's match is paused or over.
void SetSkillTimeScale(engine::World& world, const PlayerController* caster, float scale);

}  // namespace tempest::game
