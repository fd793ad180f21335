/*
 * Marks the stored current character when the panel starts. The index comes from the settings
 * store, is kept in currentCharacter and picks the label to change; the other labels keep their
 * text.
 */
#include "game/menu/select_character_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "game/economy/economy_ui.h"
#include "game/store/store_keys.h"

namespace tempest::game {

void SelectCharacterPanel::Start() {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(store_keys::KEY_CURRENT_CHARACTER)) {
    store.SetInt(store_keys::KEY_CURRENT_CHARACTER, 0);
    store.Save();
  }
  currentCharacter = store.GetInt(store_keys::KEY_CURRENT_CHARACTER);
  // The negative test comes first, because -1 cast to size_t would turn into a huge number. With
  // three labels, 0 to 2 pass and 3 is logged; the stored value is left alone.
  if (currentCharacter < 0 || static_cast<std::size_t>(currentCharacter) >= charsBtnTxt.size()) {
    engine::Log("SelectCharacterPanel: the stored character " + std::to_string(currentCharacter) + " has no button");
    return;
  }
  economy_ui::SetLabel(charsBtnTxt[static_cast<std::size_t>(currentCharacter)], "OK");
}

void SelectCharacterPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("charsBtnTxt", charsBtnTxt);
  v.Field("currentCharacter", currentCharacter);
}

}  // namespace tempest::game
