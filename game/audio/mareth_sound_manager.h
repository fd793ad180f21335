#pragma once
// MarethSoundManager: the run's second sound player, with the clip set the skill objects' bangs
// and the fighters' skill animations use. Its one-shots overlap on its own source.
#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/game_setting_config.h"

namespace tempest::game {

class MarethSoundManager : public engine::ComponentOf<MarethSoundManager> {
 public:
  static constexpr const char* kTypeName = "MarethSoundManager";
  using Clip = engine::AudioClipRef;

  /// The registered manager.
  inline static engine::Ref<MarethSoundManager> Instance;

  /// Its isSoundOn and isBGMOn are read at every use (a switch turned off silences this manager
  /// at once, as it does the general one); without one, both count as on.
  engine::AssetRef<GameSettingConfig> gameSetting;

  Clip dapSound{"mareth_dapSound"}, hitSound{"mareth_hitSound"}, bigbangSound{"mareth_bigbangSound"},
      swordSound{"mareth_swordSound"}, flySound{"mareth_flySound"}, waterSound{"mareth_waterSound"},
      throwSound{"mareth_throwSound"}, fireThrowSound{"mareth_fireThrowSound"}, fireBurnSound{"mareth_fireBurnSound"},
      bombSound{"mareth_bombSound"}, smokeSound{"mareth_smokeSound"}, baocatSound{"mareth_baocatSound"},
      velkoSound{"mareth_velkoSound"}, dastroKelmo{"mareth_dastroKelmo"}, meloSound{"mareth_meloSound"},
      pirrenCenterSound{"mareth_pirrenCenterSound"}, fireSound{"mareth_fireSound"}, satSound{"mareth_satSound"},
      laserSound{"mareth_laserSound"};

  /// The manager's own audio source, taken on wake.
  engine::Ref<engine::AudioSource> audioSource;

  /// Under the sound switch, plays `originalClip` once at half volume on the manager's source.
  void MakeNormalSound(const Clip& originalClip);
  /// Plays `clip` once at `volume` on the manager's source, whatever the switch; a clip the
  /// library lacks is skipped with a log line.
  void PlayAudioClip(const Clip& clip, float volume);

  void MakeDapSound() { MakeNormalSound(dapSound); }
  void MakeNormalHitSound() { MakeNormalSound(hitSound); }
  void MakeBigbangSound() { MakeNormalSound(bigbangSound); }
  void MakeSwordSound() { MakeNormalSound(swordSound); }
  void MakeFlySound() { MakeNormalSound(flySound); }
  void MakeWaterSound() { MakeNormalSound(waterSound); }
  void MakeThrowSound() { MakeNormalSound(throwSound); }
  void MakeFireThrowSound() { MakeNormalSound(fireThrowSound); }
  void MakeFireBurnSound() { MakeNormalSound(fireBurnSound); }
  void MakeBombSound() { MakeNormalSound(bombSound); }
  void MakeSmokeSound() { MakeNormalSound(smokeSound); }
  void MakeBaoCatSound() { MakeNormalSound(baocatSound); }
  void MakeVelkoSound() { MakeNormalSound(velkoSound); }
  void MakeDastroKelmoSound() { MakeNormalSound(dastroKelmo); }
  void MakeMeloSoud() { MakeNormalSound(meloSound); }
  void MakePirrenCenterSound() { MakeNormalSound(pirrenCenterSound); }
  void MakeFireSound() { MakeNormalSound(fireSound); }
  void MakeSatSound() { MakeNormalSound(satSound); }
  void MakeLaserSound() { MakeNormalSound(laserSound); }

  bool IsSoundEnable() const { return !gameSetting || gameSetting->isSoundOn; }
  bool IsMusicEnable() const { return !gameSetting || gameSetting->isBGMOn; }

  /// The name of the last sound played ("" before any), and how many were played.
  const std::string& lastSound() const { return lastSound_; }
  int soundCount() const { return soundCount_; }

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::string lastSound_;
  int soundCount_ = 0;
};

}  // namespace tempest::game
