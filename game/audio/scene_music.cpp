/*
 * Picks the scene's theme once, at its start, and passes it on, or just logs when no manager is
 * registered.
 */
#include "game/audio/scene_music.h"

#include "engine/core/log.h"
#include "game/audio/sound_manager.h"

namespace tempest::game {

void SceneMusic::Start() {
  SoundManager* sound = SoundManager::Instance.get();
  if (!sound) return engine::Log(gameObject().name() + ": SceneMusic has no sound manager to play on");
  // A set stage decides alone: if its music is empty, `music` does not step in.
  const engine::AudioClipRef& theme = stageData ? stageData->music : music;
  if (theme.empty()) return sound->StopMusic();
  sound->ChangeMusic(theme);
}

void SceneMusic::VisitFields(engine::FieldVisitor& v) {
  v.Field("music", music);
  v.Field("stageData", stageData);
}

}  // namespace tempest::game
