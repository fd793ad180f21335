/*
 * Carries data between the settings store and the shared assets the rest of the game reads. Awake
 * settles which instance is registered, wipes the store if asked, writes first-run defaults if the
 * store was never set up, and then loads. The Save operations go the other way: they write their
 * keys first and call SaveStore once at the end. The review prompt works from the store alone,
 * comparing the count of games played with two thresholds and a mark.
 */
#include "game/store/data_save_load_manager.h"

#include <limits>
#include <string>

#include "engine/content/enum_names.h"
#include "engine/core/log.h"
#include "engine/storage/log_excerpt.h"
#include "engine/storage/settings_store.h"
#include "game/store/store_keys.h"
#include "game/store/stored_record.h"

namespace tempest::game {
namespace {

// One more, except at the largest count a 32-bit key holds (the store may have been edited).
std::int32_t CountOneMore(std::int32_t count) {
  // Adding 1 to the largest value would be signed overflow, which is undefined in C++.
  return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

}  // namespace

void DataSaveLoadManager::VisitFields(engine::FieldVisitor& v) {
  Singleton::VisitFields(v);
  v.Field("gameSetting", gameSetting);
  v.Field("playerData", playerData);
  v.Field("dayReward", dayReward);
  v.Field("isUnlockAll", isUnlockAll);
  v.Field("isDebugReward", isDebugReward);
  v.Field("isResetOnStart", isResetOnStart);
  v.Field("FIRST_TIME_SHOW_REVIEW", FIRST_TIME_SHOW_REVIEW);
  v.Field("SECOND_TIME_SHOW_REVIEW", SECOND_TIME_SHOW_REVIEW);
}

void DataSaveLoadManager::Awake() {
  Singleton::Awake();
  // A duplicate is on its way out; the instance has loaded the store already.
  if (!IsSingleton()) return;
  SetDontDestroyOnLoad();
  // The wipe must come before the check for KEY_INITIALIZE: it removes that key too, so the
  // first-run defaults are written straight after it.
  if (isResetOnStart) engine::Settings().DeleteAll();
  if (!engine::Settings().HasKey(store_keys::KEY_INITIALIZE)) InitializeFirstRun();
  Load();
}

bool DataSaveLoadManager::InitializeFirstRun() {
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(store_keys::KEY_INITIALIZE, 1);
  store.SetInt(store_keys::KEY_SOUND, 1);
  store.SetInt(store_keys::KEY_MUSIC, 1);
  store.SetInt(store_keys::KEY_DAY_REWARD, 1);
  // The level is stored by name, and Load parses that name. If a level were renamed, stores
  // holding the old name would fall back to EASY.
  store.SetString(store_keys::KEY_BOT_LEVEL, engine::EnumToString(BotLevel::EASY));
  store.SetInt(store_keys::PREFS_NUM_GAME_PLAYED, 0);
  store.SetInt(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW, 0);
  // With a wallet, SavePlayerData makes the one save that covers all the keys above, so a save is
  // needed here only without one.
  if (!playerData) return SaveStore("the first run's settings");
  playerData->SetDefault();
  return SavePlayerData();
}

void DataSaveLoadManager::Load() {
  engine::SettingsStore& store = engine::Settings();
  if (gameSetting) {
    // Only a stored 1 means on; a missing key reads as 1 and so also as on.
    gameSetting->isSoundOn = store.GetInt(store_keys::KEY_SOUND, 1) == 1;
    gameSetting->isBGMOn = store.GetInt(store_keys::KEY_MUSIC, 1) == 1;
    const std::string level = store.GetString(store_keys::KEY_BOT_LEVEL);
    if (auto botLevel = engine::EnumFromString<BotLevel>(level, true)) {
      gameSetting->botLevel = *botLevel;
    } else {
      // Only the asset falls back to EASY here. The unreadable text stays in the store until a
      // level is next written.
      gameSetting->botLevel = BotLevel::EASY;
      engine::Log("Stored \"Level\" is \"" + engine::LogExcerpt(level) + "\", no bot level: playing EASY");
    }
  } else {
    engine::Log("Data config not set: gameSetting");
  }
  if (!isDebugReward) {
    if (dayReward) {
      // A first run stores day 1, so the fallback of 0 shows up only when the store is set up but
      // lacks this key.
      dayReward->value = store.GetInt(store_keys::KEY_DAY_REWARD, 0);
    } else {
      engine::Log("Data config not set: dayReward");
    }
  }
  if (!playerData) {
    engine::Log("Data config not set: playerData");
    return;
  }
  ReadStoredRecord(store_keys::KEY_PLAYER_DATA, *playerData);
  // Asked before the list is loaded, so the answer describes the store as it was on entry.
  const bool listStored = store.HasKey(store_keys::KEY_CHAR_UNLOCKED);
  // The list under its own key is the one in force; the copy inside the wallet's JSON is
  // written with it and replaced here.
  playerData->listCharacterUnlocked = ListCharacterUnlocked::Load();
  // A list that had no key of its own is written out now, so later loads find one.
  if (!listStored) playerData->listCharacterUnlocked.Save();
  // Comes last, so listeners see the wallet and its unlocked list already in place.
  playerData->onDataUpdate.Invoke();
}

bool DataSaveLoadManager::IsUnlockCharacter(std::string_view id) const {
  // Without a wallet asset, no character counts as unlocked unless isUnlockAll is set.
  return isUnlockAll || (playerData && playerData->listCharacterUnlocked.Contains(id));
}

bool DataSaveLoadManager::SaveGameSettingConfig() {
  if (!gameSetting) {
    engine::Log("Data config not set: gameSetting");
    return false;
  }
  engine::Settings().SetInt(store_keys::KEY_SOUND, gameSetting->isSoundOn ? 1 : 0);
  engine::Settings().SetInt(store_keys::KEY_MUSIC, gameSetting->isBGMOn ? 1 : 0);
  return SaveStore("the sound settings");
}

bool DataSaveLoadManager::SaveLevelConfig() {
  if (!gameSetting) {
    engine::Log("Data config not set: gameSetting");
    return false;
  }
  engine::Settings().SetString(store_keys::KEY_BOT_LEVEL, engine::EnumToString(gameSetting->botLevel));
  return SaveStore("the bot level");
}

bool DataSaveLoadManager::SavePlayerData() {
  if (!playerData) {
    engine::Log("Data config not set: playerData");
    return false;
  }
  WriteStoredRecord(store_keys::KEY_PLAYER_DATA, *playerData);
  // Load takes the list from this key and discards the copy in the wallet's JSON, so an unlock
  // written only to the wallet would be lost at the next load.
  WriteStoredRecord(store_keys::KEY_CHAR_UNLOCKED, playerData->listCharacterUnlocked);
  return SaveStore("the wallet");
}

bool DataSaveLoadManager::SaveDayReward(std::int32_t day) {
  // Only the store changes; the dayReward asset keeps its value until Load runs or other code sets
  // it.
  engine::Settings().SetInt(store_keys::KEY_DAY_REWARD, day);
  return SaveStore("the daily reward's day");
}

bool DataSaveLoadManager::IncreaseNumGamePlayed() {
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(store_keys::PREFS_NUM_GAME_PLAYED, CountOneMore(store.GetInt(store_keys::PREFS_NUM_GAME_PLAYED, 0)));
  numPlayThisTurn = CountOneMore(numPlayThisTurn);
  return SaveStore("the number of games played");
}

std::int32_t DataSaveLoadManager::ReviewThresholdsReached() const {
  const std::int32_t played = engine::Settings().GetInt(store_keys::PREFS_NUM_GAME_PLAYED, 0);
  // The higher threshold is tested first, because a count that reaches it has reached the lower
  // one too. With 8 and 15, 7 games give 0, 8 give 1 and 15 give 2. This relies on the second
  // threshold being no lower than the first.
  return played >= SECOND_TIME_SHOW_REVIEW ? 2 : played >= FIRST_TIME_SHOW_REVIEW ? 1 : 0;
}

bool DataSaveLoadManager::IsShowInAppReview() const {
  const std::int32_t played = engine::Settings().GetInt(store_keys::PREFS_NUM_GAME_PLAYED, 0);
  engine::Log("num game played: " + std::to_string(played));
  // The mark holds how many thresholds were prompted, so each one asks once.
  return ReviewThresholdsReached() > engine::Settings().GetInt(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW, 0);
}

bool DataSaveLoadManager::MarkInAppReviewShown() {
  // Stores the number reached instead of adding one: if the first prompt comes at 15 games, the
  // mark goes from 0 to 2 and the lower threshold is not asked about later.
  engine::Settings().SetInt(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW, ReviewThresholdsReached());
  return SaveStore("the review prompt's mark");
}

bool DataSaveLoadManager::DeleteAll() {
  // The wipe and the fresh defaults go in one save: a kill in between cannot leave a store
  // whose next start would set up a first run over coins earned since.
  engine::Settings().DeleteAll();
  const bool saved = InitializeFirstRun();
  // Runs even if the save failed, since the store already holds the defaults and the assets have
  // to match it.
  Load();
  return saved;
}

}  // namespace tempest::game
