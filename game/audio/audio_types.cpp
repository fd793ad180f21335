/*
 * Registers the two sound managers, the two helpers that animations call and the scene's theme
 * player as component types, so that content can create them.
 */
#include "game/audio/audio_types.h"

#include "game/audio/mareth_sound_manager.h"
#include "game/audio/sound_helpers.h"
#include "game/audio/sound_manager.h"
#include "game/audio/scene_music.h"

namespace tempest::game {

void RegisterAudioTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<SoundManager>();
  registry.RegisterComponent<MarethSoundManager>();
  registry.RegisterComponent<SoundEffectHelper>();
  registry.RegisterComponent<SoundHelper>();
  registry.RegisterComponent<SceneMusic>();
}

}  // namespace tempest::game
