/*
 * Hands the economy's component classes to the content registry in one call. A component added to
 * this group needs its own line in RegisterEconomyTypes, and its header included above.
 */
#include "game/economy/economy_types.h"

#include "game/economy/coin_txt_ui.h"
#include "game/economy/currency_panel.h"
#include "game/economy/daily_reward_panel.h"
#include "game/economy/day_reward_item.h"
#include "game/economy/spin_reward.h"
#include "game/economy/spining_manager.h"

namespace tempest::game {

void RegisterEconomyTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<CurrencyPanel>();
  registry.RegisterComponent<CoinTxtUI>();
  registry.RegisterComponent<DayRewardItem>();
  registry.RegisterComponent<DailyRewardPanel>();
  registry.RegisterComponent<SpinReward>();
  registry.RegisterComponent<SpiningManager>();
}

}  // namespace tempest::game
