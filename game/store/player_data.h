#pragma once
// PlayerData: the wallet (coins, diamonds, stamina) and the unlocked characters, one shared
// asset for the run, stored as JSON under "PlayerData".
#include <cstdint>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/character_data.h"
#include "game/data/price_type.h"
#include "game/store/list_character_unlocked.h"
#include "game/support/callback.h"

namespace tempest::game {

/// The player's balances; every change through a property raises onDataUpdate. Nothing here
/// stores: the persistence manager's SavePlayerData does, right after the change.
class PlayerData : public engine::DataAssetOf<PlayerData> {
 public:
  static constexpr const char* kTypeName = "PlayerData";

  ListCharacterUnlocked listCharacterUnlocked;
  /// Raised after a wallet change (the currency panel listens).
  Callback onDataUpdate;

  std::int32_t Coin() const { return coin; }
  void SetCoin(std::int32_t value);
  std::int32_t Diamon() const { return diamon; }
  void SetDiamon(std::int32_t value);
  std::int32_t Stamina() const { return stamina; }
  void SetStamina(std::int32_t value);

  /// Zero balances and a new list of the default characters, without raising onDataUpdate.
  void SetDefault();
  /// COIN: coins ≥ price; DIAMON: diamonds ≥ price; VIDEO ("Not supported" logged) and any
  /// other kind: false.
  bool AffordToBuy(std::int32_t price, PriceType priceType) const;
  /// Adds the character's id to the list and takes its price (COIN or DIAMON; VIDEO takes
  /// nothing), raising onDataUpdate once. Stores nothing: the caller saves the list and the
  /// wallet together with SavePlayerData, so no moment holds one without the other.
  void UnlockCharacter(const CharacterData& characterData);

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("coin", coin);
    v.Field("diamon", diamon);
    v.Field("stamina", stamina);
    v.Field("listCharacterUnlocked", listCharacterUnlocked);
  }

 private:
  void Changed();

  std::int32_t coin = 0;
  std::int32_t diamon = 0;
  std::int32_t stamina = 0;
};

/// `balance` + `amount`, held to the 32-bit range (a stored balance may have been edited to
/// anything, and a sum past the range would wrap to the opposite sign).
std::int32_t AddToBalance(std::int32_t balance, std::int64_t amount);

}  // namespace tempest::game
