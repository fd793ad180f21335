/*
 * Records unlocked characters as one settings key per index and keeps their prices in memory. On
 * the registered instance, Start marks the free indexes, reads the prices and saves once for the
 * whole loop. HasUnlockChar then combines the flag, the key and the price.
 */
#include "game/store/data_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "game/store/char_price_info.h"
#include "game/store/store_keys.h"
#include "game/store/stored_record.h"
#include "game/support/persistent_instance.h"

namespace tempest::game {

void DataScript::Awake() { KeepPersistentInstance(Instance, *this); }

void DataScript::Start() {
  if (Instance.get() != this) return;
  // Written on every start, so the free characters return even after the store has been wiped.
  for (int i = 0; i < kFreeCharacters; ++i) engine::Settings().SetInt(store_keys::CharacterKey(i), 1);
  if (std::optional<CharPriceInfo> prices = CharPriceInfo::Load(CharPriceInfo::kResourceName)) {
    charPriceInfo = std::move(prices->charPrices);
  } else {
    engine::Log("No character prices: only characters unlocked by key count as unlocked");
  }
  SaveStore("the unlocked character indexes");
}

std::optional<std::int32_t> DataScript::GetCharPrice(int indexOfChar) const {
  if (indexOfChar < 0 || static_cast<std::size_t>(indexOfChar) >= charPriceInfo.size()) {
    engine::Log("No price for character index " + std::to_string(indexOfChar));
    return std::nullopt;
  }
  return charPriceInfo[static_cast<std::size_t>(indexOfChar)];
}

// An unknown price is nullopt, which does not equal 0, so an index outside the list stays locked
// unless its key or isUnlockAll says otherwise.
bool DataScript::HasUnlockChar(int indexOfChar) const {
  return isUnlockAll || engine::Settings().GetInt(store_keys::CharacterKey(indexOfChar)) == 1 ||
         GetCharPrice(indexOfChar) == 0;
}

// Neither price nor index range is checked and no coins are taken; this only records the unlock.
bool DataScript::UnlockChar(int indexOfChar) {
  engine::Settings().SetInt(store_keys::CharacterKey(indexOfChar), 1);
  return SaveStore("an unlocked character index");
}

}  // namespace tempest::game
