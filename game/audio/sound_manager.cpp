/*
 * Plays the game's sounds and music over three routes: UI sounds on one shared source, world
 * sounds on a pool of one-shot objects, and the theme on a second source. The sound switch is
 * checked in MakeNormalSound before anything is recorded or played. Music calls only note what is
 * wanted; FollowMusicSwitch compares that with what is playing and acts on the difference. Update
 * repeats that check each frame and returns finished one-shots to the pool, so both late themes
 * and pool reuse depend on it running.
 */
#include "game/audio/sound_manager.h"

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/support/persistent_instance.h"

namespace tempest::game {
namespace {

constexpr float kVolume = 0.5f;  // every sound of the game; none is positioned

// The clip fields in their declared order, for the content's fields.
struct NamedClip {
  const char* name;
  SoundManager::Clip SoundManager::*clip;
};
constexpr NamedClip kClips[] = {
    {"explosion", &SoundManager::explosion}, {"miniExplosion", &SoundManager::miniExplosion},
    {"smallBlast", &SoundManager::smallBlast}, {"attackSound", &SoundManager::attackSound},
    {"miss", &SoundManager::miss}, {"diabay", &SoundManager::diabay}, {"throwSound", &SoundManager::throwSound},
    {"beamSound", &SoundManager::beamSound}, {"hit1", &SoundManager::hit1},
    {"hoskarMultiBlast", &SoundManager::hoskarMultiBlast}, {"congratulationSound", &SoundManager::congratulationSound},
    {"aura", &SoundManager::aura}, {"bigbang_fire", &SoundManager::bigbang_fire},
    {"skill_fire", &SoundManager::skill_fire}, {"death_fall", &SoundManager::death_fall},
    {"disc_skill", &SoundManager::disc_skill}, {"finalflash", &SoundManager::finalflash},
    {"finger_laaser", &SoundManager::finger_laaser}, {"kiexplosion", &SoundManager::kiexplosion},
    {"ligntingcharge", &SoundManager::ligntingcharge}, {"masscharge", &SoundManager::masscharge},
    {"powerup", &SoundManager::powerup}, {"axit", &SoundManager::axit}, {"sbc_fire", &SoundManager::sbc_fire},
    {"scatter_beam", &SoundManager::scatter_beam}, {"tavel", &SoundManager::tavel},
    {"telekinesis_fire", &SoundManager::telekinesis_fire}, {"teleport", &SoundManager::teleport},
    {"lighting", &SoundManager::lighting}, {"coin", &SoundManager::coin}, {"clickSound", &SoundManager::clickSound},
    {"startSound", &SoundManager::startSound}, {"kelmoCharge", &SoundManager::kelmoCharge},
    {"kelmoBeam", &SoundManager::kelmoBeam}, {"deathBallCharge", &SoundManager::deathBallCharge},
    {"spiritBombFire", &SoundManager::spiritBombFire}, {"sealSound", &SoundManager::sealSound},
    {"chiuSound", &SoundManager::chiuSound}, {"throwHandSound", &SoundManager::throwHandSound},
    {"fireSound", &SoundManager::fireSound}, {"beamCharge", &SoundManager::beamCharge},
    {"dashSound", &SoundManager::dashSound}, {"bombSound", &SoundManager::bombSound},
    {"swordSound", &SoundManager::swordSound}, {"laserSound", &SoundManager::laserSound},
    {"buttonClick", &SoundManager::buttonClick}, {"claimReward", &SoundManager::claimReward},
    {"coinPay", &SoundManager::coinPay},
};

}  // namespace

// Without an audio system there is no library to look in, so the clip counts as present and the
// caller goes on to record it.
bool ClipMissing(const engine::World& world, const engine::AudioClipRef& clip, const char* player) {
  const auto* audio = world.GetSystem<engine::AudioSystem>();
  if (!audio || audio->clips().Contains(clip.name)) return false;
  engine::Log(std::string(player) + ": no clip \"" + clip.name + "\" to play; skipped");
  return true;
}

void SoundManager::Awake() {
  // An instance that is not kept stops here, before it fills a pool of its own.
  if (!KeepPersistentInstance(Instance, *this)) return;
  oneShots_.reserve(kKeptOneShots);
  // Pool objects are made up front and switched off, so that the first sounds need not create any.
  for (std::size_t i = 0; i < kMadeOneShots; ++i) MakeOneShot().source->gameObject().SetActive(false);
  std::vector<engine::AudioSource*> sources;
  gameObject().GetComponents(sources);
  // The order of the sources on the object matters: the first serves UI sounds, the second music.
  // With fewer than two, the music calls have no source to act on.
  if (!sources.empty()) audioSource = sources[0];
  if (sources.size() > 1) musicSource = sources[1];
}

void SoundManager::MakeNormalSound(const Clip& originalClip, bool isUISound) {
  if (IsSoundEnable()) PlayAudioClip(originalClip, kVolume, isUISound);
}

void SoundManager::PlayAudioClip(const Clip& clip, float volume, bool isUISound) {
  if (ClipMissing(*world(), clip, kTypeName)) return;
  Record(clip.name);
  engine::AudioSystem* audio = world()->GetSystem<engine::AudioSystem>();
  if (!audio) return;  // a world without sound keeps only the books
  if (isUISound) {
    if (!audioSource) return;
    // UI sounds share this one source, so a new one takes the place of the last instead of
    // overlapping it.
    audioSource->clip = clip;
    audioSource->volume = volume;
    audioSource->Play();
    return;
  }
  // The reference points into oneShots_, which may move its entries when it grows, so finish with
  // it before making another one-shot.
  OneShot& oneShot = TakeOneShot();
  engine::AudioSource& source = *oneShot.source;
  source.clip = clip;
  source.volume = volume;
  source.Play();
  // Real time: at time scale 0 (pause, game over, a special skill's close-up) a scaled delay
  // would keep every finished sound's object for as long as the freeze lasts.
  oneShot.releaseAt = world()->time().unscaledTime + source.clipLength();
}

SoundManager::OneShot& SoundManager::TakeOneShot() {
  // A negative releaseAt marks a free entry. One whose object has been destroyed is passed over,
  // and if no entry is usable the pool grows.
  for (OneShot& kept : oneShots_)
    if (engine::AudioSource* source = kept.releaseAt < 0.0 ? kept.source.get() : nullptr) {
      source->gameObject().SetActive(true);
      return kept;
    }
  return MakeOneShot();
}

SoundManager::OneShot& SoundManager::MakeOneShot() {
  engine::GameObject* oneShot = world()->CreateObject("One shot audio");
  auto* source = oneShot->AddComponent<engine::AudioSource>();
  // TakeOneShot switches the object on before its new clip is set, so only an explicit Play should
  // start it.
  source->playOnAwake = false;
  world()->DontDestroyOnLoad(oneShot);
  return oneShots_.emplace_back(OneShot{source});
}

void SoundManager::ReleaseFinishedOneShots() {
  const double now = world()->time().unscaledTime;
  for (OneShot& kept : oneShots_) {
    // A 1.5 s clip started at 12.0 has releaseAt 13.5: it is left alone at 13.4 and released at
    // the first update from 13.5 on.
    if (kept.releaseAt < 0.0 || now < kept.releaseAt) continue;
    kept.releaseAt = -1.0;
    if (engine::AudioSource* source = kept.source.get()) {  // unless someone else destroyed it
      source->Stop();
      source->gameObject().SetActive(false);
    }
  }
}

void SoundManager::MakeClickSound(bool isUISound) {
  // Goes through Instance, so a click with no manager registered is simply silent.
  if (SoundManager* sound = Instance.get()) sound->MakeNormalSound(sound->clickSound, isUISound);
}

void SoundManager::ChangeMusic(const Clip& theme) {
  music_ = theme;
  PlayMusic();
}

void SoundManager::PlayMusic() {
  // Only the wish changes; music_ stays as set, so PlayMusic after StopMusic brings back the same
  // theme.
  musicWanted_ = true;
  FollowMusicSwitch();
}

void SoundManager::StopMusic() {
  musicWanted_ = false;
  FollowMusicSwitch();
}

void SoundManager::PauseSound() {
  if (auto* audio = world()->GetSystem<engine::AudioSystem>()) audio->SetListenerPaused(true);
}

void SoundManager::ResumeSound() {
  if (auto* audio = world()->GetSystem<engine::AudioSystem>()) audio->SetListenerPaused(false);
}

void SoundManager::Update() {
  FollowMusicSwitch();
  ReleaseFinishedOneShots();
}

void SoundManager::FollowMusicSwitch() {
  if (!musicSource) return;
  // An empty clip stands for silence, whether the music was stopped, switched off or never given a
  // theme.
  const Clip wanted = musicWanted_ && IsMusicEnable() ? music_ : Clip{};
  // Asking for the theme already playing ends here, so it carries on instead of restarting.
  if (wanted == musicPlaying_) return;
  if (wanted.empty()) {
    musicSource->Stop();
    musicPlaying_ = {};
    return;
  }
  // A theme the worker is still synthesising starts on a later frame rather than stall this one.
  if (auto* audio = world()->GetSystem<engine::AudioSystem>()) {
    audio->clips().Prepare(wanted.name);
    // musicPlaying_ is left unchanged, so the old theme plays on and the next Update tries again.
    if (!audio->clips().IsReady(wanted.name)) return;
  }
  musicSource->clip = wanted;
  musicSource->Play();
  musicPlaying_ = wanted;
}

void SoundManager::Record(const std::string& name) {
  lastSound_ = name;
  ++soundCount_;
  const std::int64_t frame = world()->time().frameCount;
  // The first sound of a new frame empties the list by resetting its count; the old names are
  // overwritten as others arrive.
  if (frame != soundFrame_) {
    soundFrame_ = frame;
    frameSoundCount_ = 0;
  }
  // Beyond kFrameSounds names the list takes no more, though soundCount_ and lastSound_ still
  // follow every sound.
  if (frameSoundCount_ < kFrameSounds) frameSounds_[frameSoundCount_++] = name;
}

std::span<const std::string> SoundManager::soundsThisFrame() const {
  const engine::World* w = world();
  // The list is cleared only by the next sound, so in a silent frame it still holds older names
  // and must be reported as empty.
  if (!w || w->time().frameCount != soundFrame_) return {};
  // The span views this manager's own array; copy the names to keep them past the frame.
  return {frameSounds_.data(), frameSoundCount_};
}

void SoundManager::VisitFields(engine::FieldVisitor& v) {
  v.Field("gameSetting", gameSetting);
  for (const NamedClip& c : kClips) v.Field(c.name, this->*c.clip);
}

}  // namespace tempest::game
