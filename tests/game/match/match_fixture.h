/*
 * Builds the match's objects in memory and hands tests plain pointers to the parts they drive and
 * check. BuildMatch has to run first, because AddFighters registers both fighters through the
 * character manager it creates. The health and stamina values, the mode config, the reward table
 * and the settings are held by the fixture, and the components keep their addresses. A test
 * therefore changes the match by writing a value such as playerHealth, then steps frames and reads
 * the state, time scale, mixer or HUD.
 */
#pragma once
// A headless fight scene for match tests, built in code: the fighter tests' world and fighters
// with their brains, plus sound, the match controller, the HUD (panels, bars, counters, ready text, result panel)
// and the touch-control root, wired as the fight scene wires them.
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_mixer.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/camera_shaker.h"
#include "game/controls/input_controller.h"
#include "game/data/game_setting_config.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"
#include "game/match/damage_counter.h"
#include "game/match/end_game_reward.h"
#include "game/match/game_controller.h"
#include "game/match/game_result_panel.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "game/store/data_save_load_manager.h"
#include "game/match/ready_text_script.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {

class MatchTest : public AiFightTest {
 protected:
  // The play counter is static and the settings store is reached through a global call, so both
  // are cleared here; otherwise a count left by an earlier test in the same process would break
  // checks that expect exactly 1.
  MatchTest() {
    world.AddSystem<engine::AudioSystem>(world.time(), std::make_unique<engine::SilentMixer>());
    DataSaveLoadManager::numPlayThisTurn = 0;
    engine::Settings().DeleteAll();
    // Each pair is diamonds first, then coins. The amounts all differ, so a wrong choice of row
    // shows up in the numbers.
    reward.looseReward = {1, 50};
    reward.easyLevelRewad = {2, 100};
    reward.normalLevelReward = {4, 200};
    reward.hardLevelReward = {8, 400};
    settings.botLevel = BotLevel::NORMAL;
  }

  // An object under `parent` (a root when null), inactive when asked.
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true) {
    // The active flag is set before the object joins the tree, so an object asked to be hidden is
    // never active in the world. Ownership then moves to the parent or the world, and the returned
    // pointer is only borrowed.
    auto o = std::make_unique<engine::GameObject>(name);
    o->SetActive(active);
    return parent ? parent->AddChild(std::move(o)) : world.Adopt(std::move(o));
  }

  // The match controller, the HUD and the touch-control root; call before the first frame.
  void BuildMatch(GameMode configMode = GameMode::SOLO) {
    // This sets the config's mode alone. The menu's choice, GameModData::gameMode, is separate,
    // and a test that depends on it must set it before the first frame.
    modeConfig.gameMode = configMode;
    engine::GameObject* match = Child(nullptr, "Match");
    auto* shaker = match->AddComponent<CameraShaker>();
    auto* holder = match->AddComponent<CharacterHolder>();
    holder->players.resize(2);
    holder->enemies.resize(1);
    cm = match->AddComponent<CharacterManager>();
    cm->characterHolder = holder;
    controls = Child(nullptr, "TouchPad")->AddComponent<InputController>();

    engine::GameObject* hud = Child(nullptr, "Hud");
    ui = hud->AddComponent<GameUIController>();
    ui->pausePanel = Child(hud, "PausePanel", false);
    ui->helpPanel = Child(hud, "HelpPanel", false);
    ui->pauseBtn = Child(hud, "PauseButton", false)->AddComponent<engine::Button>();
    ui->defendButton = Child(hud, "DefendButton", false);
    // These three buttons hang under the pause panel, which starts inactive, so they come and go
    // with it although their own active flags stay on.
    ui->helpBtn = Child(ui->pausePanel.get(), "HelpButton")->AddComponent<engine::Button>();
    ui->resumeBtn = Child(ui->pausePanel.get(), "ResumeButton")->AddComponent<engine::Button>();
    ui->quitBtn = Child(ui->pausePanel.get(), "QuitButton")->AddComponent<engine::Button>();
    ui->floatingDefendButton = Child(hud, "FloatingDefend", false)->AddComponent<engine::Button>();
    ui->timeShowDefendButton = 1.0f;
    // The HUD, the bars and the counters all point at the same health values, so one write in a
    // test reaches each of them.
    ui->playerHealth = &playerHealth;
    ui->enemyHealth = &enemyHealth;
    ui->maxHealth = &maxHealth;
    ready = Child(hud, "ReadyText", false)->AddComponent<ReadyTextScript>();
    ui->readyText = ready;
    playerBar = AddBar(hud, "PlayerBar", playerHealth, playerStamina);
    enemyBar = AddBar(hud, "EnemyBar", enemyHealth, enemyStamina);
    ui->playerHealthBar = playerBar;
    ui->enemyHealthBar = enemyBar;
    playerCounter = AddCounter(hud, "PlayerDamage", playerHealth);
    enemyCounter = AddCounter(hud, "EnemyDamage", enemyHealth);
    cm->playerDamageCounter = playerCounter;
    cm->enemyDamageCounter = enemyCounter;
    // Must come after `ui` is set, since BuildResultPanel ends by storing the panel in it.
    BuildResultPanel(hud);

    gc = match->AddComponent<GameController>();
    gc->characterManager = cm;
    gc->gameUIController = ui;
    gc->cameraShaker = shaker;
    gc->gameModeConfig = &modeConfig;
    gc->minPointX = -8.0f;
    gc->maxPointX = 8.0f;
  }

  // Keeps the addresses of `health` and `energy`, so pass values that outlive the bar, not
  // temporaries. Both bars share one maximum for health and one for stamina.
  HealthBar* AddBar(engine::GameObject* hud, const std::string& name, FloatValue& health, FloatValue& energy) {
    engine::GameObject* o = Child(hud, name);
    auto* bar = o->AddComponent<HealthBar>();
    bar->targetHealth = &health;
    bar->maxHealth = &maxHealth;
    bar->targetEnergy = &energy;
    bar->maxEnergy = &maxStamina;
    bar->healthSlider = Child(o, "Health")->AddComponent<engine::Image>();
    bar->energySlider = Child(o, "Energy")->AddComponent<engine::Image>();
    bar->gameModeConfig = &modeConfig;
    // The markers are named Ready1 to Ready3, start hidden, and are stored in that order, so
    // Ready1 is index 0.
    for (int i = 1; i <= 3; ++i) bar->skillsReady.push_back(Child(o, "Ready" + std::to_string(i), false));
    return bar;
  }

  DamageCounter* AddCounter(engine::GameObject* hud, const std::string& name, FloatValue& health) {
    engine::GameObject* o = Child(hud, name);
    auto* counter = o->AddComponent<DamageCounter>();
    counter->damageCounterTxt = o->AddComponent<engine::Text>();
    counter->targetHealth = &health;
    return counter;
  }

  void BuildResultPanel(engine::GameObject* hud) {
    engine::GameObject* o = Child(hud, "ResultPanel", false);
    result = o->AddComponent<GameResultPanel>();
    result->endGameRewardConfig = &reward;
    result->gameSettingConfig = &settings;
    result->titleTxt = Child(o, "Title")->AddComponent<engine::Text>();
    // The text sits on the reward object itself, so hiding that object hides its amount too.
    result->coinRewardObj = Child(o, "Coins");
    result->coinRewardTxt = result->coinRewardObj->AddComponent<engine::Text>();
    result->diamonRewardObj = Child(o, "Diamonds");
    result->diamonRewardTxt = result->diamonRewardObj->AddComponent<engine::Text>();
    for (int i = 0; i < 3; ++i) result->starsImg.push_back(Child(o, "Star" + std::to_string(i))->AddComponent<engine::Image>());
    result->quitBtn = Child(o, "Quit")->AddComponent<engine::Button>();
    ui->gameoverPanel = result;
  }

  // Two fighters registered as the spawner registers them (tests that do not spawn).
  void AddFighters() {
    // The fighters start at -2 and 2, inside the controller's limits of -8 and 8.
    player = AddPlayer(-2.0f, true);
    enemy = AddEnemy(2.0f, false);
    CharacterHolder& holder = *cm->characterHolder;
    holder.AddPlayer(player);
    holder.AddEnemy(enemy);
    cm->ConnectToMatch(*player);
    cm->ConnectToMatch(*enemy);
  }

  GameState State() const { return gc->state(); }
  float TimeScale() { return world.time().timeScale; }
  engine::SilentMixer& mixer() {
    // The cast is unchecked and holds because the constructor installs a SilentMixer; a test that
    // swaps the backend must not call this.
    return static_cast<engine::SilentMixer&>(world.GetSystem<engine::AudioSystem>()->backend());
  }
  // Looks at the object's own flag and ignores its parents: a button under a hidden panel still
  // counts as shown. Null counts as not shown.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
  // The marker keeps a missing text apart from one that is present but empty.
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }

  EndGameReward reward;
  GameSettingConfig settings;
  // These stay null until BuildMatch has run, and `player` and `enemy` until AddFighters has. The
  // world owns the objects behind them.
  GameController* gc = nullptr;
  CharacterManager* cm = nullptr;
  InputController* controls = nullptr;
  GameUIController* ui = nullptr;
  ReadyTextScript* ready = nullptr;
  HealthBar* playerBar = nullptr;
  HealthBar* enemyBar = nullptr;
  DamageCounter* playerCounter = nullptr;
  DamageCounter* enemyCounter = nullptr;
  GameResultPanel* result = nullptr;
  PlayerController* player = nullptr;
  PlayerController* enemy = nullptr;
};

}  // namespace tempest::game::testing
