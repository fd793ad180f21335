#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/audio/silent_mixer.h"
#include "engine/core/log.h"

namespace tempest::engine {
namespace {

constexpr int kBufferFrames = 1024;  // ~23 ms: short enough for hits to land on the frame

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerBackend::OpenOrSilent() {
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  if (backend->Open()) return backend;
  return std::make_unique<SilentMixer>();
}

bool SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("audio: no sound device (") + SDL_GetError() + "), playing silent");
    return false;
  }
  // No format changes allowed: SDL converts for the hardware, so our 44.1 kHz stereo 16-bit
  // chunks are always what the mixer expects.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    Log(std::string("audio: no sound device (") + Mix_GetError() + "), playing silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMaxVoices);
  // SDL_mixer stamps a paused channel with SDL_GetTicks() and reads 0 as "not paused", so a
  // pause in SDL's very first millisecond would be lost. Let the clock leave zero first.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  open_ = true;
  return true;
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) return it->second.chunk;
  if (clip.samples.empty()) {
    Log("audio: cannot play \"" + clip.name + "\": the clip is empty");
    return nullptr;
  }
  if (clip.sampleRate != AudioClip::kSampleRate || (clip.channels != 1 && clip.channels != 2)) {
    Log("audio: cannot play \"" + clip.name + "\": not 44.1 kHz mono or stereo");
    return nullptr;
  }
  Chunk c;
  const std::int16_t* pcm = clip.samples.data();
  const auto frames = static_cast<std::size_t>(clip.frames());
  if (clip.channels == 1) {
    c.stereo = std::make_unique<std::int16_t[]>(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) c.stereo[2 * i] = c.stereo[2 * i + 1] = clip.samples[i];
    pcm = c.stereo.get();
  }
  // QuickLoad keeps our buffer (it does not copy), and freeing the chunk leaves it to us.
  c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm)),
                              static_cast<Uint32>(frames * 2 * sizeof(std::int16_t)));
  if (!c.chunk) {
    Log("audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
    return nullptr;
  }
  return chunks_.emplace(&clip, std::move(c)).first->second.chunk;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  if (!voice) return -1;
  for (int i = 0; i < kMaxVoices; ++i)
    if (channels_[static_cast<std::size_t>(i)].id == voice) return Mix_Playing(i) ? i : -1;
  return -1;
}

void SdlMixerBackend::ApplyVolume(int channel) const {
  const PlayOptions& o = channels_[static_cast<std::size_t>(channel)].options;
  Mix_Volume(channel, MixVolume(buses_.Effective(o.bus, o.volume)));
}

VoiceId SdlMixerBackend::Play(const AudioClip& clip, const PlayOptions& options) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return {};
  int channel = -1;
  for (int i = 0; i < kMaxVoices && channel < 0; ++i)
    if (!Mix_Playing(i)) channel = i;  // a paused channel still counts as playing
  if (channel < 0) {
    Log("audio: all " + std::to_string(kMaxVoices) + " voices busy, dropped " + clip.name);
    return {};
  }
  const bool hold = paused_ && !options.ignoreListenerPause;
  // Silent until paused, so a sound started under the pause leaks no first buffer.
  Mix_Volume(channel, 0);
  if (Mix_PlayChannel(channel, chunk, options.loop ? -1 : 0) < 0) {
    Log("audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
    return {};
  }
  if (hold) Mix_Pause(channel);
  channels_[static_cast<std::size_t>(channel)] = {VoiceId{nextId_++}, options};
  ApplyVolume(channel);
  return channels_[static_cast<std::size_t>(channel)].id;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::StopAll() { Mix_HaltChannel(-1); }

bool SdlMixerBackend::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void SdlMixerBackend::SetVoiceVolume(VoiceId voice, float volume) {
  if (int c = ChannelOf(voice); c >= 0) {
    channels_[static_cast<std::size_t>(c)].options.volume = volume;
    ApplyVolume(c);
  }
}

void SdlMixerBackend::SetListenerPaused(bool paused) {
  paused_ = paused;
  for (int i = 0; i < kMaxVoices; ++i) {
    if (channels_[static_cast<std::size_t>(i)].options.ignoreListenerPause) continue;
    if (paused) Mix_Pause(i);
    else Mix_Resume(i);
  }
}

void SdlMixerBackend::SetBusVolume(AudioBus bus, float volume) {
  buses_.Set(bus, volume);
  for (int i = 0; i < kMaxVoices; ++i)
    if (Mix_Playing(i)) ApplyVolume(i);
}

}  // namespace tempest::engine
