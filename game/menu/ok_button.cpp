/*
 * Plays the click, then deactivates the parent object, not its own; a button without a parent only
 * makes the sound.
 */
#include "game/menu/ok_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/audio/sound_manager.h"

namespace tempest::game {

void OKButton::Click() {
  SoundManager::MakeClickSound(false);
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace tempest::game
