#pragma once
// CurrencyPanel: the wallet's counters (coins, diamonds, stamina). It pays amounts into the
// wallet, stores them at once, and lets the counters count up to the new balances in real time,
// so a payout made while the game is stopped (the match result at time scale 0) shows and stays.
#include <cstdint>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/store/player_data.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Text;
}

namespace tempest::game {

class CurrencyPanel : public engine::ComponentOf<CurrencyPanel> {
 public:
  static constexpr const char* kTypeName = "CurrencyPanel";
  /// A count never takes more steps than this, whatever the amount.
  static constexpr std::int32_t kMaxCountSteps = 40;

  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::Text> txtDiamon;
  engine::Ref<engine::Text> txtStamina;
  /// The wallet, the same asset the persistence manager holds.
  engine::AssetRef<PlayerData> playerData;
  /// Real seconds between two steps of a count.
  float delayBetweenAddCoin = 0.03f;

  /// The three counters show the wallet (a counter that is counting goes on from where it is).
  void UpdateUI();
  /// Adds the positive amounts to the wallet's coins and diamonds and stores the wallet at
  /// once; amounts of 0 or less are ignored. The counters then count up to the new balances
  /// (coins in steps of at least 10, diamonds of at least 1): the count only shows, and a
  /// second payout during one carries it on to the larger total. False when nothing was paid
  /// or the store could not be saved (logged).
  bool AddData(std::int32_t numCoin, std::int32_t numDiamon);

  /// Pays through `panel` while it lives, so its counters count; once it is gone (a payout
  /// that arrives after its screen closed), straight into `wallet`, stored just the same.
  static bool Pay(const engine::Ref<CurrencyPanel>& panel, PlayerData* wallet, std::int32_t numCoin, std::int32_t numDiamon);

  /// The values the coin and diamond counters show now.
  std::int32_t shownCoin() const { return coin_.shown; }
  std::int32_t shownDiamon() const { return diamon_.shown; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  using Balance = std::int32_t (PlayerData::*)() const;
  // One counter that counts toward a wallet balance.
  struct Counter {
    engine::Ref<engine::Text> CurrencyPanel::*label;
    Balance balance;
    std::int32_t minStep;
    std::int32_t shown = 0;
    bool counting = false;  // holds its value while the balance moves
    bool running = false;   // its count routine is under way
  };
  static bool PayInto(PlayerData* wallet, std::int32_t numCoin, std::int32_t numDiamon);
  void Hold(Counter& counter);
  void StartCount(Counter& counter);
  engine::Routine IECount(Counter* counter);
  void Show(const Counter& counter) const;

  Counter coin_{&CurrencyPanel::txtCoin, &PlayerData::Coin, 10};
  Counter diamon_{&CurrencyPanel::txtDiamon, &PlayerData::Diamon, 1};
  Callback::Token subscription_ = 0;
};

}  // namespace tempest::game
