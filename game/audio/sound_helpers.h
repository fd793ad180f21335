#pragma once
// SoundEffectHelper and SoundHelper: the entry points fighter and skill animations call at set
// frames; each operation plays one clip of the run's SoundManager as a world sound. They hold
// no fields: their operation tables are all there is to them.
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "game/audio/sound_manager.h"

namespace tempest::game {

/// ManagerClipPlayer: what every helper operation does, the run's manager playing its clip `C`.
class ManagerClipPlayer {
 public:
  template <SoundManager::Clip SoundManager::*C>
  void Play() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->MakeNormalSound(sound->*C, false);
  }
};

/// SoundEffectHelper: the first helper's sound operations.
class SoundEffectHelper : public engine::ComponentOf<SoundEffectHelper>, public ManagerClipPlayer {
 public:
  static constexpr const char* kTypeName = "SoundEffectHelper";
  void VisitFields(engine::FieldVisitor& v) override;
};

/// SoundHelper: the second helper's sound operations (some clips under other names).
class SoundHelper : public engine::ComponentOf<SoundHelper>, public ManagerClipPlayer {
 public:
  static constexpr const char* kTypeName = "SoundHelper";
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
