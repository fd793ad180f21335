/*
 * Switches a caster's animator between scaled and unscaled time, and sets the world's time scale
 * on behalf of a skill.
 */
#include "game/skills/skill_clock.h"

#include "engine/core/world.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void RunCasterClipOnRealTime(const PlayerController* caster, bool realTime) {
  if (engine::Animator* a = caster ? caster->animator.get() : nullptr)
    a->updateMode = realTime ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
}

void SetSkillTimeScale(engine::World& world, const PlayerController* caster, float scale) {
  const FightArena* arena = caster ? caster->arena.get() : nullptr;
  // A missing caster or arena counts as NullState, which passes the test below, so the scale is
  // still set.
  const GameState state = arena ? arena->state() : GameState::NullState;
  if (state == GameState::Paused || state == GameState::GameOver) return;
  world.time().timeScale = scale;
}

}  // namespace tempest::game
