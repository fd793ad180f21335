/*
 * Registers the store's components and its wallet asset with the content registry it is given,
 * then adds the price check, which is tied to CharacterListConfig rather than to these types.
 */
#include "game/store/store_types.h"

#include "game/store/coin_controller.h"
#include "game/store/data_save_load_manager.h"
#include "game/store/data_script.h"
#include "game/store/player_data.h"
#include "game/store/price_list_check.h"

namespace tempest::game {

void RegisterStoreTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<DataSaveLoadManager>();
  registry.RegisterComponent<CoinController>();
  registry.RegisterComponent<DataScript>();
  registry.RegisterAsset<PlayerData>();
  RegisterPriceListCheck(registry);
}

}  // namespace tempest::game
