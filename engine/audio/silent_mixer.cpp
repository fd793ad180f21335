/*
 * Simulates playback as bookkeeping. Play adds a voice to a list and a record to a ring log;
 * Advance moves the clock, ages the voices that are not held and erases those that have run out. A
 * voice is playing exactly while it is in the list, so the queries are searches by id. Voices
 * point to their clips, which must outlive them.
 */
#include "engine/audio/silent_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace tempest::engine {

double SilentVoice::position() const {
  const double length = clip->length();
  // With a 2 s clip and 5 s elapsed, a looping voice is at 1 s and any other at 2 s. The length
  // test keeps fmod from dividing by zero.
  return options.loop && length > 0.0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

// Play refuses voices beyond kMaxVoices, so the list never has to reallocate.
SilentMixer::SilentMixer() { voices_.reserve(kMaxVoices); }

VoiceId SilentMixer::Play(const AudioClip& clip, const PlayOptions& options) {
  if (clip.frames() == 0) {  // refused as the device backend refuses it; a bare length will do
    Log("audio: cannot play \"" + clip.name + "\": the clip is empty");
    return {};
  }
  if (static_cast<int>(voices_.size()) >= kMaxVoices) {
    Log("audio: all " + std::to_string(kMaxVoices) + " voices busy, dropped " + clip.name);
    return {};
  }
  SilentVoice v;
  v.id = VoiceId{nextId_++};
  v.clip = &clip;
  v.startTime = now_;
  v.options = options;
  voices_.push_back(v);
  // The log reuses its strings, so steady play does not allocate for it.
  PlayRecord& r = history_[historyNext_];
  r.clipName.assign(clip.name);
  r.startTime = now_;
  r.options = options;
  historyNext_ = (historyNext_ + 1) % kHistory;
  // Stays at kHistory once the log is full; from then on each play overwrites the oldest record.
  historyCount_ = std::min(historyCount_ + 1, kHistory);
  return v.id;
}

SilentVoice* SilentMixer::Find(VoiceId voice) {
  for (SilentVoice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

const SilentVoice* SilentMixer::Voice(VoiceId voice) const {
  return const_cast<SilentMixer*>(this)->Find(voice);
}

void SilentMixer::Stop(VoiceId voice) {
  // Erasing keeps the remaining voices in order, oldest first; an unknown id removes nothing.
  std::erase_if(voices_, [voice](const SilentVoice& v) { return v.id == voice; });
}

void SilentMixer::StopAll() { voices_.clear(); }

bool SilentMixer::IsPlaying(VoiceId voice) const { return Voice(voice) != nullptr; }

bool SilentMixer::IsHeld(VoiceId voice) const {
  const SilentVoice* v = Voice(voice);
  return v && Held(*v);
}

void SilentMixer::SetVoiceVolume(VoiceId voice, float volume) {
  if (SilentVoice* v = Find(voice)) v->options.volume = volume;
}

void SilentMixer::Advance(float realSeconds) {
  if (realSeconds <= 0.0f) return;
  now_ += realSeconds;
  for (SilentVoice& v : voices_)
    if (!Held(v)) v.elapsed += realSeconds;
  // Half a sample of slack: frame times arrive as floats, and 0.06 + 0.04 must end a 0.1 s clip.
  constexpr double kSlack = 0.5 / AudioClip::kSampleRate;
  // Looping voices never run out, so they last until Stop or StopAll.
  std::erase_if(voices_, [](const SilentVoice& v) {
    return !v.options.loop && v.elapsed + kSlack >= static_cast<double>(v.clip->length());
  });
}

int SilentMixer::CountPlaying(std::string_view clipName) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [clipName](const SilentVoice& v) {
    return v.clip->name == clipName;
  }));
}

float SilentMixer::EffectiveVolume(VoiceId voice) const {
  const SilentVoice* v = Voice(voice);
  // Worked out when asked, so a later bus change shows at once in voices already playing.
  return v ? buses_.Effective(v->options.bus, v->options.volume) : 0.0f;
}

std::vector<PlayRecord> SilentMixer::History() const {
  std::vector<PlayRecord> out;
  out.reserve(historyCount_);
  // The oldest record lies historyCount_ places behind the next slot: with next at 2 and 5
  // records, (2 + 256 - 5) % 256 = 253. Adding kHistory first keeps the unsigned subtraction from
  // wrapping below zero.
  const std::size_t start = (historyNext_ + kHistory - historyCount_) % kHistory;
  for (std::size_t i = 0; i < historyCount_; ++i) out.push_back(history_[(start + i) % kHistory]);
  return out;
}

int SilentMixer::PlayCount(std::string_view clipName) const {
  int n = 0;
  const std::size_t start = (historyNext_ + kHistory - historyCount_) % kHistory;
  for (std::size_t i = 0; i < historyCount_; ++i)
    n += history_[(start + i) % kHistory].clipName == clipName ? 1 : 0;
  return n;
}

}  // namespace tempest::engine
