/*
 * Drives the level panel from the unlock marks in the settings store. Start sets up icons, the
 * first highlight and which buttons react; afterwards presses arrive through LevelButton::Click
 * and SelectLevel. A level's number is its position in levelButtons, so each button's indexOfLevel
 * has to match its place in that list.
 */
#include "game/menu/level_selection.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/store/store_keys.h"

namespace tempest::game {

bool LevelSelection::HasUnlockLevel(int levelIndex) {
  return engine::Settings().GetInt(store_keys::LevelKey(levelIndex)) == 1;
}

void LevelSelection::Start() {
  instance = this;
  // The first level is unlocked before the buttons read the store, so it can be pressed on
  // the very first start.
  engine::SettingsStore& store = engine::Settings();
  store.SetInt(store_keys::LevelKey(0), 1);
  if (!store.Save()) engine::Log("LevelSelection: storing the first level's unlock failed; it is unlocked for this run");
  currentLevelIndex = 0;
  currentSelectButton = levelButtons.empty() ? engine::Ref<LevelButton>() : levelButtons.front();
  // Selection starts at level 0 whatever currentLevelIndex was loaded with; an empty list leaves
  // no current button.
  if (LevelButton* first = currentSelectButton.get()) first->SwitchOn();
  for (std::size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* level = levelButtons[i].get();
    if (!level) continue;
    // A list of sprites shorter than the buttons is allowed: with 5 buttons and 3 sprites, buttons
    // 3 and 4 keep their own icons.
    if (engine::Image* icon = level->levelIcon.get(); icon && i < levelSprites.size()) icon->SetSprite(levelSprites[i].name);
    if (auto* button = level->GetComponent<engine::Button>()) button->SetInteractable(HasUnlockLevel(static_cast<int>(i)));
  }
}

void LevelSelection::OnDestroy() {
  // Clears the pointer only if it is still this panel, so a newer panel that has taken over stays
  // reachable.
  if (instance == this) instance = nullptr;
}

// An index outside the list changes nothing. The unlock mark is not checked here; locked levels
// are held back by their buttons not being interactable.
void LevelSelection::SelectLevel(int indexOfLevel) {
  if (indexOfLevel < 0 || static_cast<std::size_t>(indexOfLevel) >= levelButtons.size()) return;
  if (LevelButton* current = currentSelectButton.get()) current->SWitchOff();
  currentSelectButton = levelButtons[static_cast<std::size_t>(indexOfLevel)];
  if (LevelButton* chosen = currentSelectButton.get()) chosen->SwitchOn();
  currentLevelIndex = indexOfLevel;
}

void LevelSelection::Back() { gameObject().SetActive(false); }

void LevelSelection::VisitFields(engine::FieldVisitor& v) {
  v.Field("levelButtons", levelButtons);
  v.Field("levelSprites", levelSprites);
  v.Field("currentSelectButton", currentSelectButton);
  v.Field("currentLevelIndex", currentLevelIndex);
  v.Operation<&LevelSelection::Back>("Back", this);
}

}  // namespace tempest::game
