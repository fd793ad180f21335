#pragma once
// PriceType and RewardType: how a locked character is paid for, and what a daily reward or a
// prize-wheel segment gives. Content spells them by name.
#include <cstdint>

#include "engine/content/enum_names.h"

namespace tempest::game {

enum class PriceType : std::int32_t { COIN = 0, DIAMON = 1, VIDEO = 2 };

inline engine::EnumNameTable EnumNames(PriceType) {
  static constexpr engine::EnumName k[] = {{"COIN", 0}, {"DIAMON", 1}, {"VIDEO", 2}};
  return k;
}

enum class RewardType : std::int32_t { COIN = 0, STAMINA = 1, DIAMON = 2, CHARACTER = 3 };

inline engine::EnumNameTable EnumNames(RewardType) {
  static constexpr engine::EnumName k[] = {{"COIN", 0}, {"STAMINA", 1}, {"DIAMON", 2}, {"CHARACTER", 3}};
  return k;
}

}  // namespace tempest::game
