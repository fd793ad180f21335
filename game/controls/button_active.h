#pragma once
// ButtonActive: the tutorial's button gate, the one kind of button its current step lets act.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class ButtonActive : std::int32_t {
  MOVE = 0,
  DEFEND = 1,
  CHARGE = 2,
  DASH_ATTACK = 3,
  ATTACK = 4,
  TELEPORT = 5,
  JUMP = 6,
  ALL = 7,
  NONE = 8,
};

inline engine::EnumNameTable EnumNames(ButtonActive) {
  static constexpr engine::EnumName k[] = {{"MOVE", 0},     {"DEFEND", 1},   {"CHARGE", 2},
                                           {"DASH_ATTACK", 3}, {"ATTACK", 4}, {"TELEPORT", 5},
                                           {"JUMP", 6},     {"ALL", 7},      {"NONE", 8}};
  return k;
}

}  // namespace tempest::game
