#pragma once
// AudioSource: plays clips from a scene object. Play uses the source's own voice (a new Play
// restarts it, the way a UI source replaces its last click); PlayOneShot adds voices that
// overlap freely. Disabling or destroying the source silences it.
#include <array>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/content/enum_names.h"
#include "engine/content/named_ref.h"
#include "engine/core/component.h"

namespace tempest::engine {

class AudioSystem;

inline EnumNameTable EnumNames(AudioBus) {
  static constexpr EnumName k[] = {{"Master", 0}, {"Effects", 1}, {"Music", 2}};
  return k;
}

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  static constexpr const char* kTypeName = "AudioSource";

  AudioClipRef clip;                // by name, from the world's clip library
  float volume = 1.0f;              // set a playing voice's volume through SetVolume
  bool loop = false;
  bool playOnAwake = true;          // plays `clip` whenever the source becomes enabled
  bool ignoreListenerPause = false; // plays through the global pause (pause-menu sounds)
  AudioBus output = AudioBus::Effects;

  /// Plays `clip` from its start on the source's own voice, stopping what was on it.
  void Play();
  /// Stops the source's voice and the one-shots it started.
  void Stop();
  /// Plays the clip `clipName` once at volume × `volumeScale`, overlapping what plays.
  void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
  /// True while the source's own voice has sound left (held by the pause included).
  bool isPlaying() const;
  /// Sets `volume`, the voice playing now included.
  void SetVolume(float newVolume);
  /// Seconds `clip` lasts; 0 when there is none.
  float clipLength() const;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The world's audio system; `toPlay` logs its absence (stopping without one is fine).
  AudioSystem* System(bool toPlay) const;
  PlayOptions Options(float scale) const;

  // What plays now. A copy of the source (a template instance) starts silent, so the copy
  // constructor and assignment of this part copy nothing.
  struct Voices {
    VoiceId main;
    std::array<VoiceId, 8> oneShots{};  // the latest; older ones just play out
    std::size_t next = 0;
    Voices() = default;
    Voices(const Voices&) {}
    Voices& operator=(const Voices&) { return *this; }
  };
  Voices voices_;
};

}  // namespace tempest::engine
