#pragma once
// BotLevel: the computer opponent's difficulty, kept in GameSettingConfig and stored by name.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class BotLevel : std::int32_t { EASY = 0, NORMAL = 1, HARD = 2 };

inline engine::EnumNameTable EnumNames(BotLevel) {
  static constexpr engine::EnumName k[] = {{"EASY", 0}, {"NORMAL", 1}, {"HARD", 2}};
  return k;
}

}  // namespace tempest::game
