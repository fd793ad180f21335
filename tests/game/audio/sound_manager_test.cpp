// The two sound managers in a headless world: the world and UI paths, the switches read at each
// use, clips the library lacks, world sounds through scene loads and at time scale 0, the music
// source under the music switch, and the animation helpers.
#include "game/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_mixer.h"
#include "engine/content/operations.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/mareth_sound_manager.h"
#include "game/audio/sound_helpers.h"

namespace tempest::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::SoundParams ClipOfSeconds(float seconds) {
  engine::SoundParams p;
  p.length = seconds;
  p.voices.emplace_back();
  p.voices.back().duration = seconds;
  return p;
}

// A world with the silent mixer, a few short clips, and both managers laid out as the shipped
// template lays them out (a UI source, then the music source).
struct SoundWorld {
  engine::World world;
  engine::SilentMixer* mixer = nullptr;
  GameSettingConfig settings;
  SoundManager* sound = nullptr;
  MarethSoundManager* mareth = nullptr;

  SoundWorld() {
    settings.isSoundOn = settings.isBGMOn = true;
    auto backend = std::make_unique<engine::SilentMixer>();
    mixer = backend.get();
    auto& audio = world.AddSystem<engine::AudioSystem>(world.time(), std::move(backend));
    for (const char* name : {"attackSound", "clickSound", "dashSound", "mareth_bombSound"})
      audio.clips().Add(name, ClipOfSeconds(0.2f));
    audio.clips().Add("theme", ClipOfSeconds(2.0f));
    audio.clips().Add("otherTheme", ClipOfSeconds(2.0f));
    sound = AddSoundManager();
    auto mo = std::make_unique<engine::GameObject>("MarethSoundManager");
    mo->AddComponent<engine::AudioSource>()->playOnAwake = false;
    mareth = mo->AddComponent<MarethSoundManager>();
    mareth->gameSetting = &settings;
    world.Adopt(std::move(mo));
  }
  SoundManager* AddSoundManager() {
    auto o = std::make_unique<engine::GameObject>("SoundManager");
    o->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* music = o->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    music->output = engine::AudioBus::Music;
    auto* manager = o->AddComponent<SoundManager>();
    manager->gameSetting = &settings;
    world.Adopt(std::move(o));
    return manager;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // The "One shot audio" objects alive now.
  int OneShots() const {
    std::vector<engine::AudioSource*> sources;
    world.FindObjectsOfType(sources);
    int n = 0;
    for (engine::AudioSource* s : sources) n += s->gameObject().name() == "One shot audio";
    return n;
  }
};

TEST(SoundManager, WorldSoundsOverlapEachOnItsOwnObjectAndGoInRealTimeEvenWhenTimeStands) {
  SoundWorld w;
  w.sound->MakeAttackSound1();
  w.sound->MakeAttackSound1();
  EXPECT_EQ(w.mixer->CountPlaying("attackSound"), 2) << "world sounds overlap";
  EXPECT_EQ(w.OneShots(), 2);
  EXPECT_EQ(w.mixer->History().back().options.volume, 0.5f);
  // A special skill's close-up, a pause or game over: time scale 0. The objects still go once
  // their clip has played.
  w.world.time().timeScale = 0.0f;
  w.Steps(10);
  EXPECT_EQ(w.OneShots(), 2);
  w.Steps(10);
  EXPECT_EQ(w.OneShots(), 0) << "removed after the clip's length in real time";
  EXPECT_EQ(w.sound->soundCount(), 2);
  EXPECT_EQ(w.sound->lastSound(), "attackSound");
}

TEST(SoundManager, AUiClickRestartsTheManagersOwnSourceAndMakesNoObject) {
  SoundWorld w;
  w.sound->MakeButtonClickSound();
  w.Steps(3);
  w.sound->MakeButtonClickSound();
  EXPECT_EQ(w.mixer->CountPlaying("clickSound"), 1) << "the second click replaces the first";
  EXPECT_EQ(w.mixer->PlayCount("clickSound"), 2);
  EXPECT_EQ(w.OneShots(), 0);
  ASSERT_TRUE(w.sound->audioSource);
  EXPECT_TRUE(w.sound->audioSource->isPlaying());
}

TEST(SoundManager, AWorldSoundPlaysOnThroughASceneLoadAndIsRemovedWhenItEnds) {
  SoundWorld w;
  w.world.scenes().RegisterScene("next", [](engine::World&, engine::Scene&) {});
  w.sound->MakeDashSound();
  w.world.scenes().LoadScene("next");
  w.Steps(2);
  EXPECT_EQ(w.OneShots(), 1);
  EXPECT_EQ(w.mixer->CountPlaying("dashSound"), 1);
  w.Steps(12);
  EXPECT_EQ(w.OneShots(), 0);
}

// Both managers read the switch at each sound: turning sound off in the settings silences the
// second one at once too (it used to keep the value it copied on wake).
TEST(SoundManager, TheSoundSwitchSilencesBothManagersAtOnce) {
  SoundWorld w;
  w.settings.isSoundOn = false;
  w.sound->MakeAttackSound1();
  w.sound->MakeButtonClickSound();
  SoundManager::MakeClickSound(false);
  w.mareth->MakeBombSound();
  EXPECT_TRUE(w.mixer->History().empty());
  EXPECT_EQ(w.OneShots(), 0);
  EXPECT_EQ(w.sound->soundCount() + w.mareth->soundCount(), 0);
  EXPECT_FALSE(w.sound->IsSoundEnable());
  EXPECT_FALSE(w.mareth->IsSoundEnable());

  w.settings.isSoundOn = true;
  w.mareth->MakeBombSound();
  EXPECT_EQ(w.mixer->PlayCount("mareth_bombSound"), 1);
  w.mareth->PlayAudioClip(w.mareth->bombSound, 0.8f);  // the direct play ignores the switch
  w.settings.isSoundOn = false;
  w.mareth->PlayAudioClip(w.mareth->bombSound, 0.8f);
  EXPECT_EQ(w.mixer->PlayCount("mareth_bombSound"), 3);
}

TEST(SoundManager, AClipTheLibraryLacksIsSkippedWithALogLine) {
  SoundWorld w;
  w.sound->attackSound.name = "thunderclap";
  w.mareth->bombSound.name = "";
  engine::LogRing::SetEcho(false);
  engine::LogRing::Clear();
  w.sound->MakeAttackSound1();
  w.mareth->MakeBombSound();
  engine::LogRing::SetEcho(true);
  EXPECT_TRUE(engine::LogRing::Contains("SoundManager: no clip \"thunderclap\" to play; skipped"));
  EXPECT_TRUE(engine::LogRing::Contains("MarethSoundManager: no clip \"\" to play; skipped"));
  EXPECT_EQ(w.OneShots(), 0);
  EXPECT_TRUE(w.mixer->History().empty());
  EXPECT_EQ(w.sound->soundCount(), 0);
}

TEST(SoundManager, TheFirstManagerOfTheRunStaysAndLaterCopiesRemoveThemselves) {
  SoundWorld w;
  engine::Ref<engine::GameObject> first(&w.sound->gameObject());
  SoundManager* copy = w.AddSoundManager();
  engine::Ref<engine::GameObject> second(&copy->gameObject());
  w.Steps(1);
  EXPECT_EQ(SoundManager::Instance.get(), w.sound);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

TEST(SoundManager, TheThemeFollowsTheMusicSwitchAndCarriesOnWhenAskedForAgain) {
  SoundWorld w;
  w.sound->ChangeMusic({"theme"});
  ASSERT_EQ(w.mixer->CountPlaying("theme"), 1);
  const engine::PlayRecord started = w.mixer->History().back();
  EXPECT_TRUE(started.options.loop);
  EXPECT_EQ(started.options.bus, engine::AudioBus::Music);

  w.Steps(5);
  w.sound->ChangeMusic({"theme"});  // the selection screen names the menu's theme again
  EXPECT_EQ(w.mixer->PlayCount("theme"), 1) << "kept, not restarted";

  w.settings.isBGMOn = false;  // the settings panel's music switch
  w.Steps(1);
  EXPECT_EQ(w.mixer->CountPlaying("theme"), 0);
  w.sound->ChangeMusic({"otherTheme"});
  EXPECT_EQ(w.mixer->CountPlaying("otherTheme"), 0) << "no music while the switch is off";
  w.settings.isBGMOn = true;
  w.Steps(1);
  EXPECT_EQ(w.mixer->CountPlaying("otherTheme"), 1);
  w.sound->StopMusic();
  EXPECT_EQ(w.mixer->CountPlaying("otherTheme"), 0);
  w.Steps(3);
  EXPECT_EQ(w.mixer->CountPlaying("otherTheme"), 0) << "stopped until asked to play";
  w.sound->PlayMusic();
  EXPECT_EQ(w.mixer->CountPlaying("otherTheme"), 1);
}

TEST(SoundManager, PauseHoldsEverySoundAndResumeLetsThemGoOn) {
  SoundWorld w;
  w.sound->ChangeMusic({"theme"});
  w.sound->PauseSound();
  w.Steps(3);
  const engine::SilentVoice& music = w.mixer->voices().front();
  EXPECT_TRUE(w.mixer->IsHeld(music.id));
  w.sound->ResumeSound();
  EXPECT_FALSE(w.mixer->IsHeld(music.id));
}

TEST(SoundHelpers, AnimationEventsPlayTheManagersClipsByTheirOperationNames) {
  SoundWorld w;
  engine::GameObject* fighter = w.world.CreateObject("Fighter");
  fighter->AddComponent<SoundEffectHelper>();
  fighter->AddComponent<SoundHelper>();
  struct Case {
    const char* operation;
    int answers;
    const char* clip;
  };
  const Case cases[] = {
      {"AttackSound", 1, "attackSound"},         // the first helper's name
      {"MakeNormalHitSound", 1, "attackSound"},  // the second helper's name for the same clip
      {"MakeFlySound", 1, "dashSound"},
      {"TeleportSound", 2, "teleport"},          // both answer: two sounds
  };
  w.world.GetSystem<engine::AudioSystem>()->clips().Add("teleport", ClipOfSeconds(0.2f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    w.mixer->ClearHistory();
    EXPECT_EQ(engine::SendOperation(*fighter, c.operation), c.answers);
    EXPECT_EQ(w.mixer->PlayCount(c.clip), c.answers);
    EXPECT_EQ(w.sound->lastSound(), c.clip);
  }
}

}  // namespace
}  // namespace tempest::game
