/*
 * Shows one level's state and hands presses to the LevelSelection panel, which calls back SwitchOn
 * and SWitchOff to move the highlight.
 */
#include "game/menu/level_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/level_selection.h"

namespace tempest::game {

void LevelButton::Start() {
  // Read once at Start; a level unlocked later does not change the mark of a button already
  // started.
  if (engine::GameObject* mark = completeIcon.get()) mark->SetActive(LevelSelection::HasUnlockLevel(indexOfLevel));
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([self = engine::Ref<LevelButton>(this)] {
      if (LevelButton* level = self.get()) level->Click();
    });
}

void LevelButton::Click() {
  // The button does not light itself: the panel must first switch off the previous one. Without a
  // panel the press is ignored.
  if (LevelSelection* panel = LevelSelection::instance.get()) panel->SelectLevel(indexOfLevel);
}

void LevelButton::SwitchOn() {
  if (engine::Image* bg = bgImage.get()) bg->color = highlightColor;
}

void LevelButton::SWitchOff() {
  if (engine::Image* bg = bgImage.get()) bg->color = normalColor;
}

void LevelButton::VisitFields(engine::FieldVisitor& v) {
  v.Field("indexOfLevel", indexOfLevel);
  v.Field("completeIcon", completeIcon);
  v.Field("bgImage", bgImage);
  v.Field("levelIcon", levelIcon);
  v.Field("highlightColor", highlightColor);
  v.Field("normalColor", normalColor);
}

}  // namespace tempest::game
