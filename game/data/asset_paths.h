#pragma once
// Where the shipped data assets live under the content root. Components reach them through
// their authored fields; code that starts without a scene (tests, tools) looks them up here.
namespace tempest::game::asset_paths {

inline constexpr const char* kCharacterList = "data/characters/character_list.json";
// Each character is data/characters/<id in lower case>.json, its movement tuning
// data/fighters/<id>_config.json, its fighter template templates/fighters/<id>.json.
inline constexpr const char* kStageList = "data/stages/stage_list.json";
inline constexpr const char* kGameSetting = "data/settings/game_setting.json";
/// The wallet and the unlocked characters, filled from the store by the persistence manager.
inline constexpr const char* kPlayerData = "data/player/player_data.json";
inline constexpr const char* kDailyRewards = "data/rewards/daily_rewards.json";
/// The prize wheel's segments, in wheel order.
inline constexpr const char* kSpinRewards[] = {
    "data/rewards/spin_0.json", "data/rewards/spin_1.json", "data/rewards/spin_2.json",
    "data/rewards/spin_3.json", "data/rewards/spin_4.json", "data/rewards/spin_5.json",
    "data/rewards/spin_6.json", "data/rewards/spin_7.json"};

// Selection slots: the selection screen overwrites them, the fight scene reads them.
inline constexpr const char* kSelectedPlayer = "data/selection/selected_player.json";
inline constexpr const char* kSelectedEnemy = "data/selection/selected_enemy.json";
inline constexpr const char* kSelectedStage = "data/selection/selected_stage.json";

// Shared values the fighters write and the HUD reads.
inline constexpr const char* kPlayerHealth = "data/values/player_health.json";
inline constexpr const char* kEnemyHealth = "data/values/enemy_health.json";
inline constexpr const char* kMaxHealth = "data/values/max_health.json";
inline constexpr const char* kPlayerStamina = "data/values/player_stamina.json";
inline constexpr const char* kEnemyStamina = "data/values/enemy_stamina.json";
inline constexpr const char* kMaxStamina = "data/values/max_stamina.json";
inline constexpr const char* kFastMoveStaminaConsume = "data/values/fast_move_stamina_consume.json";
/// The daily reward calendar's current day (1 to 7).
inline constexpr const char* kDayReward = "data/values/day_reward.json";

/// The managers that outlive scene loads (persistence manager, unlock holder, coin controller,
/// review launcher):
/// the main menu holds them, and a fight opened straight from the command line makes them first.
inline constexpr const char* kPersistentManagers = "templates/store/persistent_managers.json";

/// Raised by the loading overlay once the fight scene is in.
inline constexpr const char* kOnGameSceneLoadedEvent = "data/events/on_game_scene_loaded.json";

}  // namespace tempest::game::asset_paths
