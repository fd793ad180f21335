/*
 * Turns a source's fields into calls on the world's audio backend. Each action first looks up the
 * audio system and does nothing without one; playing then finds the clip by name, builds its
 * options and keeps the returned voice id. Those ids are the only link to the sounds, so stopping,
 * volume changes and the playing test all go through them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/content/field_visitor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {

AudioSystem* AudioSource::System(bool toPlay) const {
  World* w = world();
  AudioSystem* system = w ? w->GetSystem<AudioSystem>() : nullptr;
  if (!system && toPlay) Log("audio: no audio system in this world; " + gameObject().name() + " stays silent");
  return system;
}

PlayOptions AudioSource::Options(float scale) const {
  PlayOptions o;
  o.volume = volume * scale;
  o.bus = output;
  o.ignoreListenerPause = ignoreListenerPause;
  return o;
}

void AudioSource::Play() {
  AudioSystem* system = System(true);
  if (!system) return;
  system->backend().Stop(voices_.main);
  // Cleared before the lookup, so a missing clip leaves no stale id behind.
  voices_.main = {};
  const AudioClip* c = clip.empty() ? nullptr : system->clips().Find(clip.name);
  if (!c) return;
  PlayOptions o = Options(1.0f);
  o.loop = loop;
  voices_.main = system->backend().Play(*c, o);
}

void AudioSource::Stop() {
  if (AudioSystem* system = System(false)) {
    system->backend().Stop(voices_.main);
    for (VoiceId v : voices_.oneShots) system->backend().Stop(v);
  }
  voices_.main = {};
  voices_.oneShots.fill({});
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  AudioSystem* system = System(true);
  if (!system) return;
  const AudioClip* c = system->clips().Find(clipName);
  if (!c) return;
  const VoiceId v = system->backend().Play(*c, Options(volumeScale));
  if (!v) return;
  // The slots form a ring of eight: the ninth one-shot overwrites slot 0, and Stop no longer
  // reaches the voice that was there.
  voices_.oneShots[voices_.next] = v;
  voices_.next = (voices_.next + 1) % voices_.oneShots.size();
}

bool AudioSource::isPlaying() const {
  AudioSystem* system = System(false);
  return system && system->backend().IsPlaying(voices_.main);
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  // One-shots already playing keep the volume they started with.
  if (AudioSystem* system = System(false)) system->backend().SetVoiceVolume(voices_.main, volume);
}

float AudioSource::clipLength() const {
  AudioSystem* system = System(false);
  // Contains comes first because Find logs an unknown name. For a known one Find may still have to
  // make the clip, so the first call can take as long as its synthesis.
  if (!system || clip.empty() || !system->clips().Contains(clip.name)) return 0.0f;
  return system->clips().Find(clip.name)->length();
}

void AudioSource::VisitFields(FieldVisitor& v) {
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("ignoreListenerPause", ignoreListenerPause);
  v.Field("output", output);
  v.Operation<&AudioSource::Play>("Play", this);
  v.Operation<&AudioSource::Stop>("Stop", this);
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace tempest::engine
