/*
 * Keeps a coin balance in the settings store, not in a member, so the static GetCurrentCoin needs
 * no controller. AddCoin and UseCoin both go through Change, which writes, saves and then
 * notifies.
 */
#include "game/store/coin_controller.h"

#include "engine/storage/settings_store.h"
#include "game/store/player_data.h"
#include "game/store/store_keys.h"
#include "game/store/stored_record.h"
#include "game/support/persistent_instance.h"

namespace tempest::game {

void CoinController::Awake() { KeepPersistentInstance(instance, *this); }

void CoinController::Start() {
  // Only the registered copy seeds the balance, and an existing key is left alone so that earned
  // coins survive a restart.
  if (instance.get() != this || engine::Settings().HasKey(store_keys::KEY_COIN)) return;
  engine::Settings().SetInt(store_keys::KEY_COIN, 0);
  SaveStore("the coin balance");
}

Callback::Token CoinController::RegisterDelegate(Callback::Handler onChange) { return onCoinChange.Add(std::move(onChange)); }

void CoinController::UnRegisterDelegate(Callback::Token token) { onCoinChange.Remove(token); }

std::int32_t CoinController::GetCurrentCoin() { return engine::Settings().GetInt(store_keys::KEY_COIN, 0); }

bool CoinController::Change(std::int64_t amount) {
  engine::Settings().SetInt(store_keys::KEY_COIN, AddToBalance(GetCurrentCoin(), amount));
  const bool saved = SaveStore("the coin balance");
  // Listeners are told even when the save failed, because the balance they read has already
  // changed.
  onCoinChange.Invoke();
  return saved;
}

bool CoinController::AddCoin(std::int32_t numCoin) { return Change(numCoin); }

// Widening comes before the negation, since negating INT32_MIN would overflow 32 bits.
bool CoinController::UseCoin(std::int32_t numCoin) { return Change(-static_cast<std::int64_t>(numCoin)); }

std::int32_t CoinController::GetRewardCoin(RewardCoinMode mode) {
  switch (mode) {
    case RewardCoinMode::SOLO:
      return 100;
    case RewardCoinMode::TEAM:
      return 200;
  }
  return 0;
}

}  // namespace tempest::game
