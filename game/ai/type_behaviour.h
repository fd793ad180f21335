/*
 * Defines the AI's behaviours as fixed numbers and pairs each with its text name.
 */
#pragma once
// type_behaviour: what the opponent AI is doing.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class type_behaviour : std::int32_t {
  SIMPLE_ATTACK = 0,
  SKILL_ATTACK = 1,
  AFTER_SKILL = 2,
  IDLE = 3,
  RUN_AWAY = 4,
  DAMAGED = 5,
  DEFEND = 6,
  TEMPORARY = 7,
};

inline engine::EnumNameTable EnumNames(type_behaviour) {
  // The numbers are repeated by hand, so a behaviour added or renumbered above has to be changed
  // here too.
  static constexpr engine::EnumName k[] = {{"SIMPLE_ATTACK", 0}, {"SKILL_ATTACK", 1}, {"AFTER_SKILL", 2},
                                           {"IDLE", 3},          {"RUN_AWAY", 4},     {"DAMAGED", 5},
                                           {"DEFEND", 6},        {"TEMPORARY", 7}};
  return k;
}

}  // namespace tempest::game
