#pragma once
// RewardCredit: pays a reward into the player's wallet (coins, diamonds, stamina or a
// character) and stores the wallet. The result panel, the daily reward and the prize wheel all
// pay this way, so a reward means the same wherever it is won.
#include <cstdint>
#include <string_view>

#include "game/data/character_list_config.h"
#include "game/data/price_type.h"

namespace tempest::game {

class PlayerData;

class RewardCredit {
 public:
  /// Adds a reward to `wallet` without storing it. COIN, DIAMON and STAMINA add a positive
  /// `value` to their balance; CHARACTER unlocks `characterId`, which must name a character of
  /// `characters`. False, with a line in the debug log, when nothing was paid: an amount of
  /// 0 or less, an unknown or already unlocked character, an unknown type.
  static bool Add(PlayerData& wallet, RewardType type, std::int32_t value, std::string_view characterId = {},
                  const CharacterListConfig* characters = nullptr);
  /// The character of `characters` whose id is `id`, or null.
  static const CharacterData* FindCharacter(const CharacterListConfig* characters, std::string_view id);
  /// The id of the character at `index` of `characters`, or "" when there is none there.
  static std::string_view CharacterAt(const CharacterListConfig* characters, std::int32_t index);
  /// Stores the wallet and its unlocked list, together with any other key written since the
  /// last save, in one save of the settings store (through the persistence manager). False,
  /// logged, when there is no manager or the save failed.
  static bool Save();
};

}  // namespace tempest::game
