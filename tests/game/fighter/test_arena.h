#pragma once
// TestArena: the fight of fighter tests and of the modules above the fighter that run without a
// match: its stage bounds, mode, state and roster are set by hand, and Pause and Resume raise
// the arena's events as the match does. It has no spawner, so it never says where the enemy is.
#include <optional>

#include "engine/core/ref.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fight_arena.h"

namespace tempest::game::testing {

class TestArena : public engine::ComponentOf<TestArena, FightArena> {
 public:
  static constexpr const char* kTypeName = "TestArena";

  GameMode mode = GameMode::SOLO;
  GameState matchState = GameState::Playing;
  engine::Ref<CharacterHolder> roster;

  GameMode gameMode() const override { return mode; }
  GameState state() const override { return matchState; }
  CharacterHolder* fighters() const override { return roster.get(); }
  std::optional<bool> IsEnemyToTheRight() const override { return std::nullopt; }

  void Pause() {
    matchState = GameState::Paused;
    onPause.Invoke();
  }
  void Resume() {
    matchState = GameState::Playing;
    onResume.Invoke();
  }
};

}  // namespace tempest::game::testing
