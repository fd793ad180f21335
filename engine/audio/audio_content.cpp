/*
 * Ties audio into content loading by giving the registry a component type, a name check and a
 * folder check.
 */
#include "engine/audio/audio_content.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_params.h"
#include "engine/content/content_registry.h"

namespace tempest::engine {

void RegisterAudioContent(ContentRegistry& registry) {
  registry.RegisterComponent<AudioSource>();
  registry.SetNameCheck(NamedRefKind::AudioClip, [](std::string_view name) {
    // Looked up at each check rather than at registration, so a system made later counts; with
    // none, every name passes.
    AudioSystem* system = AudioSystem::Current();
    return !system || system->clips().Contains(name);
  });
  registry.RegisterContentFolder("sounds", [](const std::string&, const std::string& text, ContentIssues& issues) {
    SoundParams params;
    SoundParamsError error;
    if (!ReadSoundParams(text, params, error)) issues.Add(error.pointer, error.message);
  });
}

}  // namespace tempest::engine
