/*
 * Joins a clip library to a backend and keeps track of the current system, restoring the one
 * before it on destruction.
 */
#include "engine/audio/audio_system.h"

namespace tempest::engine {
namespace {
AudioSystem* gCurrent = nullptr;
}  // namespace

AudioSystem::AudioSystem(const GameTime& time, std::unique_ptr<AudioBackend> backend)
    : time_(time), backend_(std::move(backend)), previous_(gCurrent) {
  // Must come before the first Find: a clip is made once, with or without samples, and is not
  // remade.
  clips_.SetSamplesWanted(backend_->MakesSound());
  gCurrent = this;
}

AudioSystem::~AudioSystem() {
  backend_.reset();  // before the clips it may be holding
  if (gCurrent == this) gCurrent = previous_;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

VoiceId AudioSystem::PlayOneShot(std::string_view name, float volume) {
  const AudioClip* clip = clips_.Find(name);
  return clip ? backend_->PlayOneShot(*clip, volume) : VoiceId{};
}

void AudioSystem::ReadInput() { backend_->Advance(time_.unscaledDeltaTime); }

}  // namespace tempest::engine
