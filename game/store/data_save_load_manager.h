#pragma once
// DataSaveLoadManager: the persistence manager. On wake it sets up a first run's store and
// loads the settings, the difficulty, the wallet, the daily-reward day and the unlocked
// characters into their shared assets; its Save operations store them back.
#include <cstdint>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/game_setting_config.h"
#include "game/data/shared_values.h"
#include "game/store/player_data.h"
#include "game/support/singleton.h"

namespace tempest::game {

/// Reached as Singleton<DataSaveLoadManager>::instance(). Every Save operation writes its keys
/// and then saves the store once, and returns whether that save made them durable (a failure
/// is logged and the writes stay pending for the next save).
class DataSaveLoadManager : public engine::ComponentOf<DataSaveLoadManager, Singleton<DataSaveLoadManager>> {
 public:
  static constexpr const char* kTypeName = "DataSaveLoadManager";

  engine::AssetRef<GameSettingConfig> gameSetting;
  engine::AssetRef<PlayerData> playerData;
  engine::AssetRef<IntValue> dayReward;
  /// Every character counts as unlocked (the stored list stays as it is).
  bool isUnlockAll = false;
  /// The day asset keeps its authored value instead of the stored day.
  bool isDebugReward = false;
  /// Deletes every key on wake.
  bool isResetOnStart = false;
  std::int32_t FIRST_TIME_SHOW_REVIEW = 8;
  std::int32_t SECOND_TIME_SHOW_REVIEW = 15;

  /// Matches finished since the app started; never stored.
  inline static std::int32_t numPlayThisTurn = 0;

  /// The singleton step, then (the registered instance only) the store's first-run set-up and
  /// the load into the assets.
  void Awake() override;

  /// True with isUnlockAll, else whether the wallet's list holds `id`.
  bool IsUnlockCharacter(std::string_view id) const;
  /// "Sound" and "Music" from the settings asset.
  bool SaveGameSettingConfig();
  /// "Level" = the bot level's name.
  bool SaveLevelConfig();
  /// "PlayerData" = the wallet's JSON and "CHAR_UNLOCKED" = its list, in one save: a purchase
  /// (PlayerData::UnlockCharacter) is stored whole or not at all.
  bool SavePlayerData();
  /// "Day" = `day`.
  bool SaveDayReward(std::int32_t day);
  /// One more finished match: "NumGamePlayed" + 1 (stopping at INT32_MAX) and numPlayThisTurn
  /// + 1 (likewise), then a save. Works on the store, with or without a manager.
  static bool IncreaseNumGamePlayed();
  /// Whether the review prompt is due: a threshold (FIRST_TIME_SHOW_REVIEW, then
  /// SECOND_TIME_SHOW_REVIEW) has been reached that was not prompted yet.
  bool IsShowInAppReview() const;
  /// Marks every threshold reached so far as prompted, then saves; the menu calls it when it
  /// launches the review prompt.
  bool MarkInAppReviewShown();
  /// Deletes every key, saves, sets up the store afresh (a first run's defaults) and reloads
  /// the assets from it, so nothing of the old data comes back with a later save.
  bool DeleteAll();

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool InitializeFirstRun();
  void Load();
  std::int32_t ReviewThresholdsReached() const;
};

}  // namespace tempest::game
