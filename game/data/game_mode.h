#pragma once
// GameMode: what kind of fight the fight scene runs.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class GameMode : std::int32_t { SOLO = 0, TEAM = 1, TRAINING = 2, TESTTING = 3, TUTORIAL = 4 };

inline engine::EnumNameTable EnumNames(GameMode) {
  static constexpr engine::EnumName k[] = {
      {"SOLO", 0}, {"TEAM", 1}, {"TRAINING", 2}, {"TESTTING", 3}, {"TUTORIAL", 4}};
  return k;
}

}  // namespace tempest::game
