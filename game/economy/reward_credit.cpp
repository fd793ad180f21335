/*
 * Changes the wallet in memory and stores it as two separate steps. Add checks the reward before
 * it touches the wallet, so a false result leaves the wallet as it was; the caller then calls Save
 * when something was paid. This split lets a caller write other keys between the two and have them
 * stored together.
 */
#include "game/economy/reward_credit.h"

#include <string>

#include "engine/core/log.h"
#include "game/store/data_save_load_manager.h"
#include "game/store/player_data.h"

namespace tempest::game {
// A linear search that skips empty entries; of two characters with the same name, the first in the
// list wins.
const CharacterData* RewardCredit::FindCharacter(const CharacterListConfig* characters, std::string_view id) {
  if (characters)
    for (const auto& c : characters->listCharacter)
      if (const CharacterData* data = c.get(); data && data->name == id) return data;
  return nullptr;
}

bool RewardCredit::Add(PlayerData& wallet, RewardType type, std::int32_t value, std::string_view characterId,
                       const CharacterListConfig* characters) {
  if (type == RewardType::CHARACTER) {
    if (!FindCharacter(characters, characterId)) {
      engine::Log("Reward: no character \"" + std::string(characterId) + "\" to unlock; nothing paid");
      return false;
    }
    if (wallet.listCharacterUnlocked.Contains(characterId)) {
      engine::Log("Reward: " + std::string(characterId) + " is unlocked already; nothing paid");
      return false;
    }
    wallet.listCharacterUnlocked.Unlock(characterId);
    // The unlocked list is changed directly, so the wallet's listeners have to be told here.
    wallet.onDataUpdate.Invoke();
    return true;
  }
  // Amounts only ever add, so a charge cannot pass through here; the wheel takes its price with
  // SetCoin instead.
  if (value <= 0) return false;
  switch (type) {
    case RewardType::COIN: wallet.SetCoin(AddToBalance(wallet.Coin(), value)); return true;
    case RewardType::DIAMON: wallet.SetDiamon(AddToBalance(wallet.Diamon(), value)); return true;
    case RewardType::STAMINA: wallet.SetStamina(AddToBalance(wallet.Stamina(), value)); return true;
    default:
      engine::Log("Reward: unknown reward type " + std::to_string(static_cast<int>(type)) + "; nothing paid");
      return false;
  }
}

// The negative test comes before the cast, since -1 as a size would be huge. The view points into
// the character's own name, so use it only while that character is loaded.
std::string_view RewardCredit::CharacterAt(const CharacterListConfig* characters, std::int32_t index) {
  if (!characters || index < 0 || static_cast<std::size_t>(index) >= characters->listCharacter.size()) return {};
  const CharacterData* data = characters->listCharacter[static_cast<std::size_t>(index)].get();
  return data ? std::string_view(data->name) : std::string_view();
}

bool RewardCredit::Save() {
  DataSaveLoadManager* store = Singleton<DataSaveLoadManager>::instance();
  if (!store) {
    engine::Log("Reward: no persistence manager; the wallet is not stored");
    return false;
  }
  return store->SavePlayerData();
}

}  // namespace tempest::game
