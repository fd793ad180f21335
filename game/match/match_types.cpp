#include "game/match/match_types.h"

#include "game/match/character_holder.h"
#include "game/match/character_manager.h"
#include "game/match/damage_counter.h"
#include "game/match/game_controller.h"
#include "game/match/game_mode_config.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"

namespace tempest::game {

void RegisterMatchTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<GameController>();
  registry.RegisterComponent<CharacterManager>();
  registry.RegisterComponent<CharacterHolder>();
  registry.RegisterComponent<GameUIController>();
  registry.RegisterComponent<HealthBar>();
  registry.RegisterComponent<DamageCounter>();
  registry.RegisterAsset<GameModeConfig>();
}

}  // namespace tempest::game
