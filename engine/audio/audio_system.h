#pragma once
// AudioSystem: the world's sound service. It owns the clip library and the backend (declared in
// that order, so the clips outlive the backend that may hold them) and moves the backend's
// clock with the frame's real time.
#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/core/frame_system.h"
#include "engine/core/game_time.h"

namespace tempest::engine {

class AudioSystem final : public FrameSystem {
 public:
  /// Plays through `backend`, moving it by `time`'s real frame time (the world's clock).
  AudioSystem(const GameTime& time, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The system made last, whose clips content names are checked against; null if none.
  static AudioSystem* Current();

  /// The clips sources play by name; the caller loads them (LoadDirectory) at start-up. Behind
  /// a backend that makes no sound they are lengths only: nothing is synthesised.
  ClipLibrary& clips() { return clips_; }
  const ClipLibrary& clips() const { return clips_; }
  AudioBackend& backend() { return *backend_; }

  /// Sets or lifts the global pause (every voice holds its place).
  void SetListenerPaused(bool paused) { backend_->SetListenerPaused(paused); }
  bool IsListenerPaused() const { return backend_->IsListenerPaused(); }
  /// Plays the clip `name` once, on no object; none (and a log line) when it is unknown.
  VoiceId PlayOneShot(std::string_view name, float volume = 1.0f);

  /// The clock moves at the frame's start: a sound started during a frame begins to count with
  /// the next one, as the delayed destroy of the object that plays it does.
  void ReadInput() override;

 private:
  const GameTime& time_;
  ClipLibrary clips_;
  std::unique_ptr<AudioBackend> backend_;
  AudioSystem* previous_;
};

}  // namespace tempest::engine
