#pragma once
// SdlMixerBackend: plays clips through SDL_mixer on the machine's sound device. SDL stays in
// the .cpp; without a device the factory hands back the silent mixer instead.
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace tempest::engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  /// Opens the default sound device; if there is none, logs one line and returns a
  /// SilentMixer so the game plays on without sound.
  static std::unique_ptr<AudioBackend> OpenOrSilent();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  VoiceId Play(const AudioClip& clip, const PlayOptions& options) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetListenerPaused(bool paused) override;
  bool IsListenerPaused() const override { return paused_; }
  void SetBusVolume(AudioBus bus, float volume) override;
  float BusVolume(AudioBus bus) const override { return buses_.Get(bus); }
  /// The device keeps its own time; nothing to do per frame.
  void Advance(float) override {}
  const char* Name() const override { return "sdl_mixer"; }
  bool MakesSound() const override { return true; }

 private:
  SdlMixerBackend() = default;
  bool Open();
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(VoiceId voice) const;  // -1 when the voice has ended
  void ApplyVolume(int channel) const;

  // SDL_mixer channel i carries voice channels_[i] while it plays.
  struct Channel {
    VoiceId id;
    PlayOptions options;
  };
  // The device wants stereo frames: mono clips get a stereo copy, stereo clips are used as
  // they are (library clips outlive the backend).
  struct Chunk {
    std::unique_ptr<std::int16_t[]> stereo;
    Mix_Chunk* chunk = nullptr;
  };
  std::array<Channel, kMaxVoices> channels_{};
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  BusVolumes buses_;
  std::uint32_t nextId_ = 1;
  bool paused_ = false;
  bool open_ = false;
};

}  // namespace tempest::engine
