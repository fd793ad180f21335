// The shipped fight, headless, heard through the silent mixer: a scripted run of the player's
// actions makes the sounds their events call for, each at its tick; with the sound switch off it
// makes none, and the stage's own theme plays under the music switch.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_mixer.h"
#include "engine/content/asset_cache.h"
#include "game/data/asset_paths.h"
#include "game/data/game_setting_config.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/match/character_manager.h"
#include "tests/game/shipped_fight.h"

namespace tempest::game {
namespace {

using SoundScript = std::vector<std::pair<int, std::string>>;  // (tick, clip), in order

class FightSounds : public testing::ShippedFightTest {
 protected:
  void TearDown() override {
    Settings().isSoundOn = Settings().isBGMOn = true;
    ShippedFightTest::TearDown();
  }
  static GameSettingConfig& Settings() {
    return *engine::AssetCache::Shared().Get<GameSettingConfig>(asset_paths::kGameSetting);
  }
  static engine::SilentMixer& Mixer() {
    return static_cast<engine::SilentMixer&>(world().GetSystem<engine::AudioSystem>()->backend());
  }
  // A training fight (the enemy stands) with the enemy `enemyAhead` metres in front.
  PlayerController* OpenTraining(int stage, float enemyAhead) {
    FightOptions fight;
    fight.mode = GameMode::TRAINING;
    fight.stage = stage;
    OpenShippedFight(fight);
    Mixer().ClearHistory();
    Ticks(3);
    const CharacterHolder& roster = *CharacterManager::instance->characterHolder;
    PlayerController* player = CharacterHolder::At(roster.players, 0);
    PlayerController* enemy = CharacterHolder::At(roster.enemies, 0);
    if (!player || !enemy) return nullptr;
    const glm::vec3 at = player->transform().position();
    enemy->transform().SetPosition({at.x + enemyAhead, at.y, 0.0f});
    Ticks(150);  // past the ready animation: control is on
    return player;
  }
  // Runs `ticks` ticks, doing each action before its tick, and returns the effects played
  // (music aside) with the tick they started on.
  static SoundScript Run(int ticks, const std::map<int, std::function<void()>>& actions) {
    Mixer().ClearHistory();
    SoundScript heard;
    std::size_t seen = 0;
    for (int tick = 0; tick < ticks; ++tick) {
      if (auto it = actions.find(tick); it != actions.end()) it->second();
      Ticks(1);
      const std::vector<engine::PlayRecord> history = Mixer().History();
      for (; seen < history.size(); ++seen)
        if (history[seen].options.bus != engine::AudioBus::Music) heard.emplace_back(tick, history[seen].clipName);
    }
    return heard;
  }
  static std::map<int, std::function<void()>> Script(PlayerController* p) {
    return {
        {0, [p] { p->ChangeToCharge(); }},   // the aura flares up as the charge starts
        {40, [p] { p->UnCharge(); }},
        {50, [p] { p->DashAttack(); }},      // the dash, and the blow it ends in
        {110, [p] { p->Attack(); }},         // the first blow of the combo: its thud on the strike frame
        {150, [p] { p->Jump(); }},
        {160, [p] { p->JumpAttack(); }},     // the jump attack's own sound, at once
        {220, [p] { p->ChangeToTeleport(); }},
    };
  }
};

TEST_F(FightSounds, EachActionOfTheScriptSoundsAtItsTick) {
  PlayerController* player = OpenTraining(0, 6.0f);
  ASSERT_TRUE(player);
  const SoundScript heard = Run(260, Script(player));
  // The dash ends in the combo's first blow; a blow's thud sounds on its strike frame, 0.05 s
  // into the clip (two ticks after the one it starts on).
  const SoundScript expected = {
      {0, "aura"},          {50, "dashSound"},     {71, "attackSound"},
      {112, "attackSound"}, {160, "attackSound"},  {220, "teleport"},
  };
  EXPECT_EQ(heard, expected);
}

TEST_F(FightSounds, SkillsSoundAsTheyGatherStrikeAndLand) {
  PlayerController* player = OpenTraining(0, 3.0f);
  ASSERT_TRUE(player);
  for (const auto& s : player->skillStatus) s->cooldown = 0.0f;
  const SoundScript heard = Run(400, {{5, [player] { player->UseSkill(1); }}, {200, [player] { player->UseSkill(3); }}});
  // Storm bolt: the launch, then the blast's hit with its bang. Thunderfall: the charge as the
  // close-up starts, the strike 0.5 s on, the explosion's bang on the enemy and its fall.
  const SoundScript expected = {
      {13, "smallBlast"},      {24, "attackSound"},  {24, "mareth_bombSound"},  {200, "ligntingcharge"},
      {229, "lighting"},       {266, "mareth_bombSound"},  {275, "death_fall"},
  };
  EXPECT_EQ(heard, expected);
}

TEST_F(FightSounds, WithTheSoundSwitchOffNothingPlaysButTheMusic) {
  Settings().isSoundOn = false;
  PlayerController* player = OpenTraining(0, 6.0f);
  ASSERT_TRUE(player);
  EXPECT_TRUE(Run(260, Script(player)).empty());
  EXPECT_EQ(Mixer().CountPlaying("bgm"), 1) << "the music has a switch of its own";
}

TEST_F(FightSounds, EachStagePlaysItsOwnThemeWhileTheMusicSwitchIsOn) {
  const std::pair<int, const char*> stages[] = {{0, "bgm"}, {1, "bgm_temple"}, {2, "bgm_city"}, {3, "bgm_volcano"}};
  for (const auto& [stage, theme] : stages) {
    SCOPED_TRACE(theme);
    ASSERT_TRUE(OpenTraining(stage, 3.0f));
    EXPECT_EQ(Mixer().CountPlaying(theme), 1);
  }
  Settings().isBGMOn = false;
  Ticks(1);
  for (const auto& [stage, theme] : stages) EXPECT_EQ(Mixer().CountPlaying(theme), 0) << theme;
}

}  // namespace
}  // namespace tempest::game
