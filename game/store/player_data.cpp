/*
 * Changes the wallet balances in memory and tells listeners through onDataUpdate. The setters and
 * a paid unlock finish with Changed, so handlers see the new values; SetDefault writes the fields
 * directly.
 */
#include "game/store/player_data.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace tempest::game {

std::int32_t AddToBalance(std::int32_t balance, std::int64_t amount) {
  // The sum is taken in 64 bits so it can pass the 32-bit range before the clamp: 2147483647 + 1
  // stays 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void PlayerData::Changed() {
  onDataUpdate.Invoke();
}

void PlayerData::SetCoin(std::int32_t value) {
  coin = value;
  Changed();
}

void PlayerData::SetDiamon(std::int32_t value) {
  diamon = value;
  Changed();
}

void PlayerData::SetStamina(std::int32_t value) {
  stamina = value;
  Changed();
}

void PlayerData::SetDefault() {
  stamina = 0;
  coin = 0;
  diamon = 0;
  listCharacterUnlocked = ListCharacterUnlocked();
}

bool PlayerData::AffordToBuy(std::int32_t price, PriceType priceType) const {
  switch (priceType) {
    case PriceType::COIN:
      return coin >= price;
    case PriceType::DIAMON:
      return diamon >= price;
    case PriceType::VIDEO:
      engine::Log("Not supported");
      return false;
  }
  return false;
}

// The price is not checked against the balance here, so AffordToBuy has to be asked first: 100
// coins less a price of 300 leaves -200.
void PlayerData::UnlockCharacter(const CharacterData& characterData) {
  listCharacterUnlocked.Unlock(characterData.name);
  if (characterData.priceType == PriceType::DIAMON) {
    diamon = AddToBalance(diamon, -static_cast<std::int64_t>(characterData.price));
  } else if (characterData.priceType == PriceType::COIN) {
    coin = AddToBalance(coin, -static_cast<std::int64_t>(characterData.price));
  } else {
    // No balance moved, so the wallet's listeners are not called, though the list has grown.
    return;
  }
  Changed();
}

}  // namespace tempest::game
