#pragma once
// Small helpers the menus' panels share: showing or hiding an object or a button's object
// through a handle that may be empty.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace tempest::game::menu_ui {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace tempest::game::menu_ui
