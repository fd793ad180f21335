#include "game/audio/sound_manager.h"

namespace tempest::game {

void SoundManager::Awake() {
  if (!Instance) Instance = this;
}

void SoundManager::MakeNormalSound(const engine::AudioClipRef& originalClip, bool) { Record(originalClip.name.c_str()); }
void SoundManager::MakeAttackSound1() { Record("attackSound"); }
void SoundManager::MakeDashSound() { Record("dashSound"); }
void SoundManager::MakeAuraSound() { Record("aura"); }

void SoundManager::Record(const char* name) {
  lastSound_ = name;
  ++soundCount_;
}

}  // namespace tempest::game
