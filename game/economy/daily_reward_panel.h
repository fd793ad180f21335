#pragma once
// DailyRewardPanel: the seven-day calendar of the main menu. One day can be claimed per calendar
// date; a claim pays that day's reward, stores it with the day and the date in one save, and
// moves on to the next day (day 7 wraps to day 1). Dates without a claim skip nothing.
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/character_list_config.h"
#include "game/data/reward_info.h"
#include "game/data/shared_values.h"
#include "game/economy/reward_calendar.h"
#include "game/economy/day_reward_item.h"
#include "game/store/player_data.h"

namespace tempest::engine {
class Button;
}

namespace tempest::game {

class DailyRewardPanel : public engine::ComponentOf<DailyRewardPanel> {
 public:
  static constexpr const char* kTypeName = "DailyRewardPanel";

  /// The day that can be claimed now, 1 to 7 (the persistence manager loads it from "Day").
  engine::AssetRef<IntValue> dayReward;
  /// The seven cells, day 1 first.
  std::vector<engine::Ref<DayRewardItem>> dayRewards;
  /// Each day's reward, day 1 first.
  engine::AssetRef<ListDailyRewardInfo> dailyRewardInfo;
  /// The wallet a claim pays into.
  engine::AssetRef<PlayerData> playerData;
  /// The characters a CHARACTER reward may give.
  engine::AssetRef<CharacterListConfig> listCharacterConfig;
  engine::Ref<engine::Button> closeBtn;
  engine::AudioClipRef clickSound{"clickSound"};
  engine::AudioClipRef claimReward{"claimReward"};

  /// The date the clock gives now (local time, or the moment tests fix).
  static CalendarDate GetNetTime();
  /// Whether today's claim is still to be made: the stored date of the last claim (none before
  /// the first) is earlier than today. The main menu opens the panel when it is.
  static bool IsClaimDue();

  /// The current day, brought to day 1 (and logged) when the stored one is no day of the week.
  int CurrentDay();
  /// Claims `day` when it is today's day and today's claim is due; any other press is ignored.
  /// True when a claim was made and stored.
  bool Claim(int day);
  /// Lays out the cells for the current day.
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
