/*
 * Makes the selection screen's and the settings panel's component classes known to the content
 * registry it is given. It only passes types on: no component is built, and the listeners and
 * fields are set up later by the components themselves.
 */
#include "game/menu/selection_types.h"

#include "game/menu/char_icon.h"
#include "game/menu/char_selection_controler.h"
#include "game/menu/character_slot.h"
#include "game/menu/level_button.h"
#include "game/menu/level_selection.h"
#include "game/menu/select_character_panel.h"
#include "game/menu/setting_panel.h"
#include "game/menu/stage_slot.h"

namespace tempest::game {

void RegisterSelectionTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<CharacterSlot>();
  registry.RegisterComponent<StageSlot>();
  registry.RegisterComponent<CharSelectionControler>();
  registry.RegisterComponent<CharIcon>();
  registry.RegisterComponent<SelectCharacterPanel>();
  registry.RegisterComponent<SettingPanel>();
  registry.RegisterComponent<LevelButton>();
  registry.RegisterComponent<LevelSelection>();
}

}  // namespace tempest::game
