#pragma once
// The settings store's vocabulary: every key the game reads or writes, in one table.
#include <string>

namespace tempest::game::store_keys {

// Set once the persistence manager has written the first-run defaults.
inline constexpr const char* KEY_INITIALIZE = "IsInitialize";
// Settings: 1 on, 0 off (read with default 1).
inline constexpr const char* KEY_SOUND = "Sound";
inline constexpr const char* KEY_MUSIC = "Music";
// The daily reward's current day, 1 to 7.
inline constexpr const char* KEY_DAY_REWARD = "Day";
// The bot level's name ("EASY", "NORMAL", "HARD"), plain text.
inline constexpr const char* KEY_BOT_LEVEL = "Level";
// Finished matches over every run, and how many review thresholds were prompted already
// (written by DataSaveLoadManager::MarkInAppReviewShown only, so each threshold asks once).
inline constexpr const char* PREFS_NUM_GAME_PLAYED = "NumGamePlayed";
inline constexpr const char* PREFS_HAS_SHOW_INAPP_REVIEW = "HasShowInAppReview";
// The wallet (PlayerData) and the unlocked characters (ListCharacterUnlocked) as JSON.
inline constexpr const char* KEY_PLAYER_DATA = "PlayerData";
inline constexpr const char* KEY_CHAR_UNLOCKED = "CHAR_UNLOCKED";
// The coin controller's balance, a plain integer apart from the wallet.
inline constexpr const char* KEY_COIN = "coin";
// Day of the year and year of the last daily-reward claim.
inline constexpr const char* KEY_DAY = "Day_reward";
inline constexpr const char* KEY_YEARD = "Year_reward";
// Present once the tutorial button was pressed.
inline constexpr const char* KEY_HAS_PLAY_TUTORIAL = "HasPlayTutorial";
// The selection screen's character button, and the portrait index (read, never written).
inline constexpr const char* KEY_CURRENT_CHARACTER = "CurrentCharacter";
inline constexpr const char* KEY_CURRENT_PLAYER = "currentPlayer";

/// 1 under this key marks character index `index` unlocked ("0", "1", ...).
inline std::string CharacterKey(int index) { return std::to_string(index); }
/// 1 under this key marks level index `index` unlocked ("level0", ...).
inline std::string LevelKey(int index) { return "level" + std::to_string(index); }
/// Where a stored text that could not be read is kept aside, so no bytes of the player's are
/// thrown away ("PlayerData.unreadable").
inline std::string BackupKey(const std::string& key) { return key + ".unreadable"; }

}  // namespace tempest::game::store_keys
