#pragma once
// SilentMixer: the headless audio backend. It makes no sound but keeps the books of one: what
// plays, since when, for how long, looping or not, held by the pause or not. Time moves only
// through Advance(), so tests and headless runs see the same thing on every machine.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace tempest::engine {

/// A voice the silent mixer is playing.
struct SilentVoice {
  VoiceId id;
  const AudioClip* clip = nullptr;
  double startTime = 0.0;  // mixer clock at Play
  double elapsed = 0.0;    // seconds actually sounded; stands still while held by the pause
  PlayOptions options;

  const std::string& clipName() const { return clip->name; }
  /// Where in the clip the voice is (loops wrap round).
  double position() const;
};

/// One entry of the mixer's log of plays.
struct PlayRecord {
  std::string clipName;
  double startTime = 0.0;
  PlayOptions options;
};

class SilentMixer final : public AudioBackend {
 public:
  /// How many recent plays the log keeps.
  static constexpr std::size_t kHistory = 256;

  SilentMixer();

  VoiceId Play(const AudioClip& clip, const PlayOptions& options) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetListenerPaused(bool paused) override { paused_ = paused; }
  bool IsListenerPaused() const override { return paused_; }
  void SetBusVolume(AudioBus bus, float volume) override { buses_.Set(bus, volume); }
  float BusVolume(AudioBus bus) const override { return buses_.Get(bus); }
  /// Moves the clock; voices not held by the pause sound on, and end when their clip does.
  void Advance(float realSeconds) override;
  const char* Name() const override { return "silent"; }
  bool MakesSound() const override { return false; }

  /// Real seconds advanced since the mixer was made.
  double now() const { return now_; }
  /// Voices still playing, oldest first.
  const std::vector<SilentVoice>& voices() const { return voices_; }
  /// The voice with this id, or null once it has ended.
  const SilentVoice* Voice(VoiceId voice) const;
  /// True when the voice is held in place by the global pause.
  bool IsHeld(VoiceId voice) const;
  /// Voices of the clip now playing.
  int CountPlaying(std::string_view clipName) const;
  /// The loudness a voice sounds at: its volume times its bus and the master; 0 once ended.
  float EffectiveVolume(VoiceId voice) const;
  /// The last plays (up to kHistory), oldest first.
  std::vector<PlayRecord> History() const;
  /// Plays of the clip still in the log.
  int PlayCount(std::string_view clipName) const;
  /// Forgets the log of plays.
  void ClearHistory() { historyCount_ = 0; }

 private:
  SilentVoice* Find(VoiceId voice);
  bool Held(const SilentVoice& v) const { return paused_ && !v.options.ignoreListenerPause; }

  std::vector<SilentVoice> voices_;
  std::array<PlayRecord, kHistory> history_;
  std::size_t historyNext_ = 0, historyCount_ = 0;
  BusVolumes buses_;
  double now_ = 0.0;
  std::uint32_t nextId_ = 1;
  bool paused_ = false;
};

}  // namespace tempest::engine
