#include "game/audio/audio_types.h"

#include "game/audio/sound_manager.h"

namespace tempest::game {

void RegisterAudioTypes(engine::ContentRegistry& registry) { registry.RegisterComponent<SoundManager>(); }

}  // namespace tempest::game
