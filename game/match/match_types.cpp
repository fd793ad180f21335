/*
 * Registers the match's component types and two asset types with a content registry, so that
 * content can name them. The header's default argument sends them to the shared registry when the
 * caller passes none. A new type added here needs both its include and its own line.
 */
#include "game/match/match_types.h"

#include "game/match/character_manager.h"
#include "game/match/damage_counter.h"
#include "game/match/end_game_reward.h"
#include "game/match/game_controller.h"
#include "game/data/game_mode_config.h"
#include "game/match/game_result_panel.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "game/match/preven_auto_disable_script.h"
#include "game/match/ready_text_script.h"
#include "game/match/stage_backdrop.h"
#include "game/match/time_controller.h"

namespace tempest::game {

void RegisterMatchTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<GameController>();
  registry.RegisterComponent<PrevenAutoDisableScript>();
  registry.RegisterComponent<CharacterManager>();
  registry.RegisterComponent<TimeController>();
  registry.RegisterComponent<GameUIController>();
  registry.RegisterComponent<HealthBar>();
  registry.RegisterComponent<DamageCounter>();
  registry.RegisterComponent<ReadyTextScript>();
  registry.RegisterComponent<GameResultPanel>();
  registry.RegisterComponent<StageBackdrop>();
  // Assets go through their own call because they are data that components refer to, as HealthBar
  // does to GameModeConfig, not parts attached to an object.
  registry.RegisterAsset<GameModeConfig>();
  registry.RegisterAsset<EndGameReward>();
}

}  // namespace tempest::game
