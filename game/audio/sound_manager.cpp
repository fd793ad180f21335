#include "game/audio/sound_manager.h"

#include "engine/core/world.h"

namespace tempest::game {

void SoundManager::Awake() {
  if (!Instance) Instance = this;
}

void SoundManager::MakeNormalSound(const engine::AudioClipRef& originalClip, bool) { Record(originalClip.name.c_str()); }

void SoundManager::MakeClickSound(bool isUISound) {
  if (SoundManager* sound = Instance.get()) sound->MakeNormalSound(sound->clickSound, isUISound);
}
void SoundManager::MakeAttackSound1() { Record("attackSound"); }
void SoundManager::MakeDashSound() { Record("dashSound"); }
void SoundManager::MakeAuraSound() { Record("aura"); }
void SoundManager::HitSound() { Record("hit1"); }

void SoundManager::Record(const char* name) {
  lastSound_ = name;
  ++soundCount_;
  const engine::World* w = world();
  const std::int64_t frame = w ? w->time().frameCount : 0;
  if (frame != soundFrame_) {
    soundFrame_ = frame;
    frameSoundCount_ = 0;
  }
  if (frameSoundCount_ < kFrameSounds) frameSounds_[frameSoundCount_++] = name;
}

std::span<const std::string> SoundManager::soundsThisFrame() const {
  const engine::World* w = world();
  if (!w || w->time().frameCount != soundFrame_) return {};
  return {frameSounds_.data(), frameSoundCount_};
}

}  // namespace tempest::game
