/*
 * Shows the week's reward cells and pays out the one that is due. Awake fills the cells and ties
 * each button to Claim with its day; showing the panel, or a claim that goes through, runs
 * Refresh, which marks the cells. Two pieces of state decide everything: the current day in the
 * shared dayReward value and the date of the last claim in the settings store. Claim moves both on
 * together. Days count from 1, the lists from 0.
 */
#include "game/economy/daily_reward_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "game/economy/economy_ui.h"
#include "game/economy/reward_credit.h"
#include "game/services/game_clock.h"
#include "game/store/store_keys.h"

namespace tempest::game {

// The date comes from GameClock's local time. The year belongs to it because the day of the year
// repeats annually.
CalendarDate DailyRewardPanel::GetNetTime() {
  const LocalDateTime now = GameClock::Now();
  return {now.year, now.DayOfYear()};
}

bool DailyRewardPanel::IsClaimDue() {
  const engine::SettingsStore& store = engine::Settings();
  // With either key missing there is no complete date of a last claim, so the claim counts as due.
  if (!store.HasKey(store_keys::KEY_DAY) || !store.HasKey(store_keys::KEY_YEARD)) return true;
  const CalendarDate lastClaim{store.GetInt(store_keys::KEY_YEARD), store.GetInt(store_keys::KEY_DAY)};
  return RewardCalendar::IsClaimDue(&lastClaim, GetNetTime());
}

void DailyRewardPanel::Awake() {
  if (engine::Button* close = closeBtn.get())
    close->onClick.AddListener([self = engine::Ref<DailyRewardPanel>(this)] {
      DailyRewardPanel* panel = self.get();
      if (!panel) return;
      panel->gameObject().SetActive(false);
      economy_ui::PlaySound(panel->clickSound, true);
    });
  const ListDailyRewardInfo* rewards = dailyRewardInfo.get();
  if (dayRewards.size() != RewardCalendar::kDays || !rewards || rewards->listRewards.size() < RewardCalendar::kDays)
    engine::Log("DailyRewardPanel: " + std::to_string(dayRewards.size()) + " cells and " +
                std::to_string(rewards ? rewards->listRewards.size() : 0) + " rewards for a week of " +
                std::to_string(RewardCalendar::kDays) + " days; the days without them give nothing");
  // Cells past kDays stay unfilled and get no listener, and an empty slot does not shift the days
  // of the cells after it.
  for (std::size_t i = 0; i < dayRewards.size() && i < RewardCalendar::kDays; ++i) {
    DayRewardItem* cell = dayRewards[i].get();
    if (!cell) continue;
    const int day = static_cast<int>(i) + 1;
    // A cell without a reward gets null but keeps its button; claiming that day pays nothing and
    // still moves the calendar on.
    cell->SetInfo(day, rewards && i < rewards->listRewards.size() ? &rewards->listRewards[i] : nullptr);
    if (engine::Button* b = cell->button())
      b->onClick.AddListener([self = engine::Ref<DailyRewardPanel>(this), day] {
        if (DailyRewardPanel* panel = self.get()) panel->Claim(day);
      });
  }
}

// Recomputed at each showing, since a new day may have begun while the panel was hidden.
void DailyRewardPanel::OnEnable() { Refresh(); }

int DailyRewardPanel::CurrentDay() {
  IntValue* day = dayReward.get();
  if (!day) return 1;
  // A bad value is corrected in the shared asset itself, so later readers see day 1 too and the
  // message is not repeated at each call.
  if (!RewardCalendar::IsDay(day->value)) {
    engine::Log("DailyRewardPanel: the stored day " + std::to_string(day->value) + " is no day of the week; day 1 it is");
    day->value = 1;
  }
  return day->value;
}

void DailyRewardPanel::Refresh() {
  // The second argument is true when no claim is due, hence the negation.
  const RewardCalendar::Layout cells = RewardCalendar::LayoutFor(CurrentDay(), !IsClaimDue());
  for (std::size_t i = 0; i < dayRewards.size() && i < cells.size(); ++i) {
    DayRewardItem* cell = dayRewards[i].get();
    if (!cell) continue;
    switch (cells[i].mark) {
      case RewardCalendar::Mark::Normal: cell->SetNormal(); break;
      case RewardCalendar::Mark::Clear: cell->SetClear(); break;
      case RewardCalendar::Mark::Focus: cell->SetFocus(); break;
    }
    cell->SetClaimable(cells[i].claimable);
  }
}

bool DailyRewardPanel::Claim(int day) {
  IntValue* current = dayReward.get();
  // The conditions are tested again here because the cells show the state of the last Refresh, and
  // the date may have changed since. With day 3 current, a press on day 2 pays nothing.
  if (!current || day != CurrentDay() || !IsClaimDue()) return false;
  engine::Log("Receive day" + std::to_string(day));
  const ListDailyRewardInfo* rewards = dailyRewardInfo.get();
  const auto index = static_cast<std::size_t>(day - 1);
  // The index is checked against the list because it may hold fewer rewards than the week has
  // days.
  if (PlayerData* wallet = playerData.get(); wallet && rewards && index < rewards->listRewards.size()) {
    const RewardInfo& reward = rewards->listRewards[index];
    RewardCredit::Add(*wallet, reward.rewardType, reward.value, reward.characterId, listCharacterConfig.get());
  } else {
    engine::Log("DailyRewardPanel: no reward or no wallet for day " + std::to_string(day) + "; nothing paid");
  }
  // The reward, the next day and the date of this claim (read now: the panel may have stayed
  // open past midnight) go into the store in one save.
  current->value = RewardCalendar::NextDay(day);
  // Taken once for both keys, so the stored day and year cannot come from different sides of
  // midnight on New Year's Eve.
  const CalendarDate today = GetNetTime();
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(store_keys::KEY_DAY_REWARD, current->value);
  store.SetInt(store_keys::KEY_DAY, today.dayOfYear);
  store.SetInt(store_keys::KEY_YEARD, today.year);
  // The result tells only whether the save worked; the reward and the new day stay in memory
  // either way, and the cells are redrawn from them.
  const bool stored = RewardCredit::Save();
  Refresh();
  economy_ui::PlaySound(claimReward, false);
  return stored;
}

void DailyRewardPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("dayReward", dayReward);
  v.Field("dayRewards", dayRewards);
  v.Field("dailyRewardInfo", dailyRewardInfo);
  v.Field("playerData", playerData);
  v.Field("listCharacterConfig", listCharacterConfig);
  v.Field("closeBtn", closeBtn);
  v.Field("clickSound", clickSound);
  v.Field("claimReward", claimReward);
}

}  // namespace tempest::game
