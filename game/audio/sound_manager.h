#pragma once
// SoundManager: the run's general sound player; for now it remembers the last sound asked for.
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"

namespace tempest::game {

class SoundManager : public engine::ComponentOf<SoundManager> {
 public:
  static constexpr const char* kTypeName = "SoundManager";

  /// The registered manager.
  inline static engine::Ref<SoundManager> Instance;

  /// The button click the match and the menus play.
  engine::AudioClipRef clickSound{"clickSound"};

  /// Plays `originalClip` once, on the manager's own source for a UI sound.
  void MakeNormalSound(const engine::AudioClipRef& originalClip, bool isUISound);
  void MakeAttackSound1();
  void MakeDashSound();
  void MakeAuraSound();

  /// The name of the last sound asked for ("" before any), and how many were asked for.
  const std::string& lastSound() const { return lastSound_; }
  int soundCount() const { return soundCount_; }

  void Awake() override;

 private:
  void Record(const char* name);
  std::string lastSound_;
  int soundCount_ = 0;
};

}  // namespace tempest::game
