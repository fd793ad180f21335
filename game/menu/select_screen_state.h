#pragma once
// SelectScreenState: the selection screen's three steps (player, enemy, stage) and the end.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class SelectScreenState : std::int32_t { SELECTING_PLAYER = 0, SELECTING_ENEMY = 1, SELECTING_BACKGROUND = 2, READY = 3 };

inline engine::EnumNameTable EnumNames(SelectScreenState) {
  static constexpr engine::EnumName k[] = {
      {"SELECTING_PLAYER", 0}, {"SELECTING_ENEMY", 1}, {"SELECTING_BACKGROUND", 2}, {"READY", 3}};
  return k;
}

}  // namespace tempest::game
