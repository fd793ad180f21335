#pragma once
// SoundManager: the run's general sound player. It holds the fighter, skill, menu and coin
// clips, plays each under the sound switch (UI sounds on its own source, world sounds on a
// short-lived "One shot audio" object each) and keeps the scene's theme playing on its music
// source under the music switch. It also remembers what it played, for traces and tests.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/game_setting_config.h"

namespace tempest::game {

/// True, with a log line naming `player`, when the world's clip library lacks `clip`: the sound
/// is then skipped. A world without an audio system lacks nothing.
bool ClipMissing(const engine::World& world, const engine::AudioClipRef& clip, const char* player);

class SoundManager : public engine::ComponentOf<SoundManager> {
 public:
  static constexpr const char* kTypeName = "SoundManager";
  using Clip = engine::AudioClipRef;

  /// The registered manager.
  inline static engine::Ref<SoundManager> Instance;

  /// Its isSoundOn and isBGMOn are read at every use; without one, both count as on.
  engine::AssetRef<GameSettingConfig> gameSetting;

  // The clips, each named after its recipe in sounds/ (scene-set).
  Clip explosion{"explosion"}, miniExplosion{"miniExplosion"}, smallBlast{"smallBlast"}, attackSound{"attackSound"},
      miss{"miss"}, diabay{"diabay"}, throwSound{"throwSound"}, beamSound{"beamSound"}, hit1{"hit1"},
      hoskarMultiBlast{"hoskarMultiBlast"}, congratulationSound{"congratulationSound"}, aura{"aura"},
      bigbang_fire{"bigbang_fire"}, skill_fire{"skill_fire"}, death_fall{"death_fall"}, disc_skill{"disc_skill"},
      finalflash{"finalflash"}, finger_laaser{"finger_laaser"}, kiexplosion{"kiexplosion"},
      ligntingcharge{"ligntingcharge"}, masscharge{"masscharge"}, powerup{"powerup"}, axit{"axit"},
      sbc_fire{"sbc_fire"}, scatter_beam{"scatter_beam"}, tavel{"tavel"}, telekinesis_fire{"telekinesis_fire"},
      teleport{"teleport"}, lighting{"lighting"}, coin{"coin"}, clickSound{"clickSound"}, startSound{"startSound"},
      kelmoCharge{"kelmoCharge"}, kelmoBeam{"kelmoBeam"}, deathBallCharge{"deathBallCharge"},
      spiritBombFire{"spiritBombFire"}, sealSound{"sealSound"}, chiuSound{"chiuSound"},
      throwHandSound{"throwHandSound"}, fireSound{"fireSound"}, beamCharge{"beamCharge"}, dashSound{"dashSound"},
      bombSound{"bombSound"}, swordSound{"swordSound"}, laserSound{"laserSound"}, buttonClick{"buttonClick"},
      claimReward{"claimReward"}, coinPay{"coinPay"};

  /// The first audio source on the manager's object (UI sounds) and the second (the music).
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioSource> musicSource;

  /// Under the sound switch, plays `originalClip` once at half volume: on the UI source (a new UI
  /// sound replaces the last) or as a world sound (they overlap). A clip the library lacks is
  /// skipped with a log line.
  void MakeNormalSound(const Clip& originalClip, bool isUISound);
  /// Plays `clip` at `volume`, on the UI source or on a new "One shot audio" object that lives
  /// through scene loads and goes when the clip has played, in real time.
  void PlayAudioClip(const Clip& clip, float volume, bool isUISound);
  /// The click of the run's sound manager (UI or world path); quiet without one.
  static void MakeClickSound(bool isUISound);

  void ExplosionSound() { MakeNormalSound(explosion, false); }
  void MakeMiniExplosionSound() { MakeNormalSound(miniExplosion, false); }
  void SmallBlastSound() { MakeNormalSound(smallBlast, false); }
  void MakeAttackSound1() { MakeNormalSound(attackSound, false); }
  void MissSound() { MakeNormalSound(miss, false); }
  void DiaBaySound() { MakeNormalSound(diabay, false); }
  void ThrowSound() { MakeNormalSound(throwSound, false); }
  void BeamSound() { MakeNormalSound(beamSound, false); }
  void HitSound() { MakeNormalSound(hit1, false); }
  void HoskarMultiBlast() { MakeNormalSound(hoskarMultiBlast, false); }
  void MakeCongratulationSound() { MakeNormalSound(congratulationSound, false); }
  void MakeAuraSound() { MakeNormalSound(aura, false); }
  void MakeBigbangFire() { MakeNormalSound(bigbang_fire, false); }
  void MakeSkillFire() { MakeNormalSound(skill_fire, false); }
  void MakeDeathFall() { MakeNormalSound(death_fall, false); }
  void MakeDiscSkill() { MakeNormalSound(disc_skill, false); }
  void MakeFinalFlashSound() { MakeNormalSound(finalflash, false); }
  void MakeKiExplosion() { MakeNormalSound(kiexplosion, false); }
  void MakeLigntingCharge() { MakeNormalSound(ligntingcharge, false); }
  void MakeMassCharge() { MakeNormalSound(masscharge, false); }
  void MakePowerUp() { MakeNormalSound(powerup, false); }
  void MakeAxit() { MakeNormalSound(axit, false); }
  void MakeSbcFire() { MakeNormalSound(sbc_fire, false); }
  void MakeScatterBeam() { MakeNormalSound(scatter_beam, false); }
  void MakeTavel() { MakeNormalSound(tavel, false); }
  void MakeTelekinesisFire() { MakeNormalSound(telekinesis_fire, false); }
  void TeleportSound() { MakeNormalSound(teleport, false); }
  void LigntingSound() { MakeNormalSound(lighting, false); }
  void MakeCoinSound() { MakeNormalSound(coin, false); }
  void MakeButtonClickSound() { MakeNormalSound(clickSound, true); }
  void MakePlaySound() { MakeNormalSound(startSound, false); }
  void MakePreKelmoSound() { MakeNormalSound(kelmoCharge, false); }
  void MakeKelmoBeamSound() { MakeNormalSound(kelmoBeam, false); }
  void MakeDeathBallChargeSound() { MakeNormalSound(deathBallCharge, false); }
  void MakeSpiritBombFireSound() { MakeNormalSound(spiritBombFire, false); }
  void MakeSealSound() { MakeNormalSound(sealSound, false); }
  void MakeChiuSound() { MakeNormalSound(chiuSound, false); }
  void MakeThrowHandSound() { MakeNormalSound(throwHandSound, false); }
  void MakeFireSound() { MakeNormalSound(fireSound, false); }
  void MakeBeamChargeSound() { MakeNormalSound(beamCharge, false); }
  void MakeDashSound() { MakeNormalSound(dashSound, false); }
  void MakeBombSound() { MakeNormalSound(bombSound, false); }
  void MakeSwordSound() { MakeNormalSound(swordSound, false); }
  void MakeLaserSound() { MakeNormalSound(laserSound, false); }
  void MakeClaimRewardSound() { MakeNormalSound(claimReward, false); }
  void MakePayCoinSound() { MakeNormalSound(coinPay, false); }

  /// The theme the music source plays (while PlayMusic holds and the music switch is on);
  /// changing it to the one playing keeps it going.
  void ChangeMusic(const Clip& theme);
  /// Lets the theme play whenever the music switch is on; StopMusic silences it until then.
  void PlayMusic();
  void StopMusic();
  bool IsSoundEnable() const { return !gameSetting || gameSetting->isSoundOn; }
  bool IsMusicEnable() const { return !gameSetting || gameSetting->isBGMOn; }
  /// Sets and lifts the global audio pause.
  void PauseSound();
  void ResumeSound();

  /// The name of the last sound played ("" before any), and how many were played.
  const std::string& lastSound() const { return lastSound_; }
  int soundCount() const { return soundCount_; }
  /// The sounds played during the world's current frame, in order (the first kFrameSounds).
  std::span<const std::string> soundsThisFrame() const;

  void Awake() override;
  /// Follows the music switch: a switch turned off in the settings silences the theme at once.
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  static constexpr std::size_t kFrameSounds = 8;
  static constexpr std::size_t kKeptOneShots = 32;  // room before the list grows
  static constexpr std::size_t kMadeOneShots = 12;  // made at wake: more overlapping sounds than a fight plays
  void Record(const std::string& name);
  void FollowMusicSwitch();
  // World sounds play on "One shot audio" objects that are kept, switched off once their clip has
  // played (in real time) and switched on again for a later sound, so steady play makes no
  // object and allocates nothing.
  struct OneShot {
    engine::Ref<engine::AudioSource> source;
    double releaseAt = -1.0;  // unscaled seconds; below 0 while the object is switched off and free
  };
  OneShot& TakeOneShot();
  OneShot& MakeOneShot();
  void ReleaseFinishedOneShots();
  std::vector<OneShot> oneShots_;

  std::string lastSound_;
  int soundCount_ = 0;
  // Names are short: the strings keep their storage from frame to frame.
  std::array<std::string, kFrameSounds> frameSounds_;
  std::size_t frameSoundCount_ = 0;
  std::int64_t soundFrame_ = -1;

  Clip music_;
  bool musicWanted_ = true;  // PlayMusic until StopMusic
  Clip musicPlaying_;        // what the music source was started with; empty when silent
};

}  // namespace tempest::game
