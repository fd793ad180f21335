#pragma once
// Audio backend: the one door the engine plays sound through, with a real (SDL_mixer) and a
// silent, observable implementation behind it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace tempest::engine {

/// A playing sound. Ids are never reused during a run, so a stale id just reads as stopped.
struct VoiceId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(VoiceId a, VoiceId b) { return a.value == b.value; }
};

/// Volume groups. Every voice plays on Effects or Music; Master scales both.
enum class AudioBus : std::uint8_t { Master, Effects, Music };

/// How a voice plays.
struct PlayOptions {
  float volume = 1.0f;              // 0..1, times its bus and the master
  bool loop = false;
  AudioBus bus = AudioBus::Effects;
  bool ignoreListenerPause = false; // keeps playing through the global pause (pause-menu UI)
};

/// The bus volumes both backends keep, and what they make of a voice's own volume.
class BusVolumes {
 public:
  void Set(AudioBus bus, float volume) { volumes_[Index(bus)] = std::clamp(volume, 0.0f, 1.0f); }
  float Get(AudioBus bus) const { return volumes_[Index(bus)]; }
  /// What a voice of `volume` on `bus` finally sounds at.
  float Effective(AudioBus bus, float volume) const {
    return std::clamp(volume, 0.0f, 1.0f) * Get(bus) * Get(AudioBus::Master);
  }

 private:
  static std::size_t Index(AudioBus bus) { return static_cast<std::size_t>(bus); }
  std::array<float, 3> volumes_{1.0f, 1.0f, 1.0f};
};

class AudioBackend {
 public:
  /// Voices that can sound at once; a play beyond that is refused with a log line.
  static constexpr int kMaxVoices = 32;

  virtual ~AudioBackend() = default;

  /// Starts `clip` on a new voice; plays of one clip overlap freely. None when refused. The
  /// clip must outlive the voice (library clips live for the run).
  virtual VoiceId Play(const AudioClip& clip, const PlayOptions& options) = 0;
  /// Fire and forget: the clip once at `volume`, on its own voice.
  VoiceId PlayOneShot(const AudioClip& clip, float volume = 1.0f) {
    PlayOptions o;
    o.volume = volume;
    return Play(clip, o);
  }
  /// Ends a voice at once; a stopped or unknown id is ignored.
  virtual void Stop(VoiceId voice) = 0;
  /// Ends every voice.
  virtual void StopAll() = 0;
  /// True while the voice has sound left to play, held by the pause included.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  /// Changes a playing voice's own volume.
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;

  /// The global pause: every voice holds its place and resumes there when lifted; voices
  /// started while paused wait too (unless they ignore the pause).
  virtual void SetListenerPaused(bool paused) = 0;
  virtual bool IsListenerPaused() const = 0;

  /// Volume of a bus, 0..1.
  virtual void SetBusVolume(AudioBus bus, float volume) = 0;
  virtual float BusVolume(AudioBus bus) const = 0;

  /// Called once per frame with the real (unscaled) seconds that passed.
  virtual void Advance(float realSeconds) = 0;
  /// "sdl_mixer" or "silent", for the log and the developer overlay.
  virtual const char* Name() const = 0;
  /// False for a backend that only keeps the books: its clips need a length, not samples.
  virtual bool MakesSound() const = 0;
};

}  // namespace tempest::engine
