/*
 * Fills a content registry with data types, each passed as a template argument with no instance or
 * path; the caller chooses the registry or gets the shared one by default.
 */
#include "game/data/data_registration.h"

#include "game/data/character_data_config.h"
#include "game/data/character_list_config.h"
#include "game/data/game_event.h"
#include "game/data/game_setting_config.h"
#include "game/data/reward_info.h"
#include "game/data/shared_values.h"

namespace tempest::game {

void RegisterDataTypes(engine::ContentRegistry& registry) {
  registry.RegisterAsset<CharacterDataConfig>();
  registry.RegisterAsset<CharacterData>();
  registry.RegisterAsset<StageData>();
  registry.RegisterAsset<CharacterListConfig>();
  registry.RegisterAsset<StageListConfig>();
  registry.RegisterAsset<GameSettingConfig>();
  registry.RegisterAsset<FloatValue>();
  registry.RegisterAsset<IntValue>();
  registry.RegisterAsset<BoolValue>();
  registry.RegisterAsset<SpinRewardConfig>();
  registry.RegisterAsset<ListDailyRewardInfo>();
  registry.RegisterAsset<GameEvent>();
  // The listener derives from ComponentOf rather than DataAssetOf, so it goes through the
  // component call.
  registry.RegisterComponent<GameEventListener>();
}

}  // namespace tempest::game
