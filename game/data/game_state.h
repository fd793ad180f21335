#pragma once
// GameState: where the match stands. Only Playing, GameOver and Paused are ever set; NullState
// is the value before the first change.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class GameState : std::int32_t { NullState = 0, MainMenu = 1, Playing = 2, GameOver = 3, Paused = 4, Continue = 5 };

inline engine::EnumNameTable EnumNames(GameState) {
  static constexpr engine::EnumName k[] = {{"NullState", 0}, {"MainMenu", 1}, {"Playing", 2},
                                           {"GameOver", 3},  {"Paused", 4},   {"Continue", 5}};
  return k;
}

}  // namespace tempest::game
