/*
 * Plays the skill clips as overlapping one-shots on a single audio source and keeps a tally of
 * them. The named sound methods go through MakeNormalSound, which checks the sound switch, and
 * then PlayAudioClip, which checks the clip, records it and plays it. Awake has to run first,
 * since it registers the instance and finds the source.
 */
#include "game/audio/mareth_sound_manager.h"

#include "game/audio/sound_manager.h"
#include "engine/core/world.h"
#include "game/support/persistent_instance.h"

namespace tempest::game {
namespace {

constexpr float kVolume = 0.5f;

// Ties a content field name to the clip member behind it, so that one loop can declare the whole
// set.
struct NamedClip {
  const char* name;
  MarethSoundManager::Clip MarethSoundManager::*clip;
};
constexpr NamedClip kClips[] = {
    {"dapSound", &MarethSoundManager::dapSound}, {"hitSound", &MarethSoundManager::hitSound},
    {"bigbangSound", &MarethSoundManager::bigbangSound}, {"swordSound", &MarethSoundManager::swordSound},
    {"flySound", &MarethSoundManager::flySound}, {"waterSound", &MarethSoundManager::waterSound},
    {"throwSound", &MarethSoundManager::throwSound}, {"fireThrowSound", &MarethSoundManager::fireThrowSound},
    {"fireBurnSound", &MarethSoundManager::fireBurnSound}, {"bombSound", &MarethSoundManager::bombSound},
    {"smokeSound", &MarethSoundManager::smokeSound}, {"baocatSound", &MarethSoundManager::baocatSound},
    {"velkoSound", &MarethSoundManager::velkoSound}, {"dastroKelmo", &MarethSoundManager::dastroKelmo},
    {"meloSound", &MarethSoundManager::meloSound}, {"pirrenCenterSound", &MarethSoundManager::pirrenCenterSound},
    {"fireSound", &MarethSoundManager::fireSound}, {"satSound", &MarethSoundManager::satSound},
    {"laserSound", &MarethSoundManager::laserSound},
};

}  // namespace

void MarethSoundManager::Awake() {
  KeepPersistentInstance(Instance, *this);
  audioSource = GetComponent<engine::AudioSource>();
}

// The switch is read here, at each sound, not copied on wake: a copy would keep this manager
// sounding after the player turned sound off in the settings.
void MarethSoundManager::MakeNormalSound(const Clip& originalClip) {
  // With the switch off nothing is recorded either: lastSound() and soundCount() stay as they
  // were.
  if (IsSoundEnable()) PlayAudioClip(originalClip, kVolume);
}

void MarethSoundManager::PlayAudioClip(const Clip& clip, float volume) {
  if (ClipMissing(*world(), clip, kTypeName)) return;
  lastSound_ = clip.name;
  ++soundCount_;
  // The sound is already counted here, so a manager without a source still reports what it was
  // asked to play.
  if (audioSource) audioSource->PlayOneShot(clip.name, volume);
}

void MarethSoundManager::VisitFields(engine::FieldVisitor& v) {
  v.Field("gameSetting", gameSetting);
  for (const NamedClip& c : kClips) v.Field(c.name, this->*c.clip);
}

}  // namespace tempest::game
