/*
 * Pays coins and diamonds into the wallet at once and lets the labels catch up afterwards. AddData
 * holds each affected counter at its old balance, pays and saves, then starts a routine that steps
 * the shown number up to the balance. The wallet has the true amounts and a counter's shown value
 * is display only, so a count cut short loses no money.
 */
#include "game/economy/currency_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/data/price_type.h"
#include "game/economy/economy_ui.h"
#include "game/economy/reward_credit.h"
#include "game/support/listen.h"

namespace tempest::game {
namespace {

void SetNumber(const engine::Ref<engine::Text>& label, std::int32_t value) { economy_ui::SetLabel(label, std::to_string(value)); }

}  // namespace

void CurrencyPanel::Start() {
  if (PlayerData* wallet = playerData.get()) subscription_ = Listen(wallet->onDataUpdate, *this, &CurrencyPanel::UpdateUI);
  UpdateUI();
}

void CurrencyPanel::OnEnable() {
  // Deactivation stopped any count: show the balances as they are.
  for (Counter* c : {&coin_, &diamon_}) c->counting = c->running = false;
  UpdateUI();
}

void CurrencyPanel::OnDestroy() {
  // The token is still 0 when Start has not run or found no wallet; then there is nothing to
  // remove.
  if (PlayerData* wallet = playerData.get(); wallet && subscription_) wallet->onDataUpdate.Remove(subscription_);
}

void CurrencyPanel::UpdateUI() {
  const PlayerData* wallet = playerData.get();
  if (!wallet) return;
  for (Counter* c : {&coin_, &diamon_}) {
    if (!c->counting) c->shown = (wallet->*c->balance)();
    Show(*c);
  }
  // Stamina has no counter of its own and jumps straight to its new value.
  SetNumber(txtStamina, wallet->Stamina());
}

bool CurrencyPanel::AddData(std::int32_t numCoin, std::int32_t numDiamon) {
  const bool hasWallet = playerData.get() != nullptr;
  // Holding must come before paying: if the wallet reports the change during the payment, UpdateUI
  // would set a counter that is not held to the new balance and leave nothing to count.
  if (hasWallet && numCoin > 0) Hold(coin_);
  if (hasWallet && numDiamon > 0) Hold(diamon_);
  const bool paid = PayInto(playerData.get(), numCoin, numDiamon);
  for (Counter* c : {&coin_, &diamon_})
    if (c->counting) StartCount(*c);
  return paid;
}

bool CurrencyPanel::Pay(const engine::Ref<CurrencyPanel>& panel, PlayerData* wallet, std::int32_t numCoin,
                        std::int32_t numDiamon) {
  if (CurrencyPanel* live = panel.get()) return live->AddData(numCoin, numDiamon);
  return PayInto(wallet, numCoin, numDiamon);
}

bool CurrencyPanel::PayInto(PlayerData* wallet, std::int32_t numCoin, std::int32_t numDiamon) {
  if (!wallet) {
    engine::Log("CurrencyPanel: no wallet set; " + std::to_string(numCoin) + " coins and " + std::to_string(numDiamon) +
                " diamonds not paid");
    return false;
  }
  // Both amounts are tried before the result is tested, so a coin amount that adds nothing does
  // not keep the diamonds from being paid. One save covers both.
  const bool coins = RewardCredit::Add(*wallet, RewardType::COIN, numCoin);
  const bool diamonds = RewardCredit::Add(*wallet, RewardType::DIAMON, numDiamon);
  return (coins || diamonds) && RewardCredit::Save();
}

void CurrencyPanel::Hold(Counter& counter) {
  if (counter.counting) return;
  // The wallet is used unchecked here; AddData calls this only when there is one.
  counter.shown = (playerData.get()->*counter.balance)();
  counter.counting = true;
}

void CurrencyPanel::StartCount(Counter& counter) {
  if (counter.running) return;  // the count under way reads the new balance
  counter.running = true;
  if (StartRoutine(IECount(&counter))) return;
  counter.counting = counter.running = false;  // a hidden panel shows the balance when shown again
  UpdateUI();
}

engine::Routine CurrencyPanel::IECount(Counter* counter) {
  while (const PlayerData* wallet = playerData.get()) {
    // The balance is read again at each step, so a second payout raises the target of the running
    // count, and a balance that drops to the shown value or below ends it.
    const std::int32_t target = (wallet->*counter->balance)();
    if (counter->shown >= target) break;
    const std::int64_t left = static_cast<std::int64_t>(target) - counter->shown;
    // A fortieth of what is left, rounded up, but no less than minStep: 1000 coins left give (1000
    // + 39) / 40 = 25, while 100 left give 3, raised to 10. The 64-bit sums cannot overflow near
    // the limits of the 32-bit balances.
    const std::int64_t step = std::max<std::int64_t>(counter->minStep, (left + kMaxCountSteps - 1) / kMaxCountSteps);
    // Capped at the target: with 4 coins left and a step of 10, the counter moves by 4.
    counter->shown = static_cast<std::int32_t>(std::min<std::int64_t>(counter->shown + step, target));
    Show(*counter);
    co_await engine::WaitForSecondsRealtime{delayBetweenAddCoin};
  }
  counter->counting = counter->running = false;
  // With the hold released, this shows the exact balance, even one that fell below the counter
  // during the count.
  UpdateUI();
}

void CurrencyPanel::Show(const Counter& counter) const { SetNumber(this->*counter.label, counter.shown); }

void CurrencyPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("txtCoin", txtCoin);
  v.Field("txtDiamon", txtDiamon);
  v.Field("txtStamina", txtStamina);
  v.Field("playerData", playerData);
  v.Field("delayBetweenAddCoin", delayBetweenAddCoin);
}

}  // namespace tempest::game
