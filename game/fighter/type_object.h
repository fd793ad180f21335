#pragma once
// type_object: a fighter's side, or what a skill object belongs to. Two sides are opponents
// when their values differ.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class type_object : std::int32_t { PLAYER = 0, ENEMY = 1, SKILL = 2, DIE = 3 };

inline engine::EnumNameTable EnumNames(type_object) {
  static constexpr engine::EnumName k[] = {{"PLAYER", 0}, {"ENEMY", 1}, {"SKILL", 2}, {"DIE", 3}};
  return k;
}

}  // namespace tempest::game
