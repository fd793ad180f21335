#pragma once
// SoundManager: the run's general sound player; for now it remembers the sounds asked for
// (the last one, and those of the current frame, which traces show).
#include <array>
#include <cstdint>
#include <span>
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
  /// The click of the run's sound manager (UI or world path); quiet without one.
  static void MakeClickSound(bool isUISound);
  void MakeAttackSound1();
  void MakeDashSound();
  void MakeAuraSound();
  /// The hit the debug tools' O key plays.
  void HitSound();

  /// The name of the last sound asked for ("" before any), and how many were asked for.
  const std::string& lastSound() const { return lastSound_; }
  int soundCount() const { return soundCount_; }
  /// The sounds asked for during the world's current frame, in order (the first kFrameSounds).
  std::span<const std::string> soundsThisFrame() const;

  void Awake() override;

 private:
  static constexpr std::size_t kFrameSounds = 8;
  void Record(const char* name);
  std::string lastSound_;
  int soundCount_ = 0;
  // Names are short: the strings keep their storage from frame to frame.
  std::array<std::string, kFrameSounds> frameSounds_;
  std::size_t frameSoundCount_ = 0;
  std::int64_t soundFrame_ = -1;
};

}  // namespace tempest::game
