// The match's states: start, pause and resume, the Back key, the game over and what the time
// scale and sound do meanwhile; the ready sequence and the training start.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/scene_name.h"
#include "game/services/game_services.h"
#include "game/store/store_keys.h"
#include "game/match/preven_auto_disable_script.h"
#include "game/effects/time_stop.h"
#include "tests/game/match/match_fixture.h"

namespace tempest::game::testing {
namespace {

// Starts each test in a solo-config match that has already woken, with both fighters registered.
class MatchFlow : public MatchTest {
 protected:
  void SetUp() override {
    // An empty builder is enough, because MenuLoaded checks just the active scene's name. It gives
    // the paths that leave the fight a scene to load.
    world.scenes().RegisterScene(SceneName::menuScene, [](engine::World&, engine::Scene&) {});
    BuildMatch();
    AddFighters();
    Settle();
  }
  // Escape stands for the Back key. The frame after the release lets a second call count as a new
  // press instead of a held key.
  void PressBack() {
    input().PressKey(engine::Key::Escape);
    Frames(1);
    input().ReleaseKey(engine::Key::Escape);
    Frames(1);
  }
  bool MenuLoaded() {
    const engine::Scene* s = world.scenes().activeScene();
    return s && s->name() == SceneName::menuScene;
  }
};

TEST_F(MatchFlow, WakeStartsPlayingAndTheStateLogsEveryChange) {
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_TRUE(engine::LogRing::Contains("Gamestate change from NullState to Playing"));
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(gc->appUrl, "") << "a fight without a store prefix has no store link";

  // A separate manager, so the repeated state can be tested without pausing the real match.
  GameStateManager gsm;
  int raised = 0;
  gsm.OnStateChange.Add([&] { ++raised; });
  gsm.SetGameState(GameState::Paused);
  gsm.SetGameState(GameState::Paused);  // the same state still tells its handlers
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(gsm.lastGameState, GameState::Paused);
}

TEST_F(MatchFlow, PauseStopsTimeAndSoundAndResumeBringsThemBack) {
  int paused = 0, resumed = 0;
  gc->onPause.Add([&] { ++paused; });
  gc->onResume.Add([&] { ++resumed; });
  const int ads = static_cast<int>(GameServices::AdStandIn().interstitials.size());

  gc->Pause();
  EXPECT_EQ(State(), GameState::Paused);
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(Shown(ui->pausePanel.get()));
  EXPECT_TRUE(mixer().IsListenerPaused());
  EXPECT_EQ(paused, 1);
  EXPECT_TRUE(engine::LogRing::Contains("Show banne rhere"));
  EXPECT_EQ(static_cast<int>(GameServices::AdStandIn().interstitials.size()), ads + 1);

  // Clearing the log means the lines found below come from the second pause or later.
  engine::LogRing::Clear();
  gc->Pause();  // pausing a paused match shows another advertisement
  EXPECT_TRUE(engine::LogRing::Contains("Gamestate change from Paused to Paused"));
  EXPECT_EQ(static_cast<int>(GameServices::AdStandIn().interstitials.size()), ads + 2);

  const glm::vec3 frozen = enemy->transform().position();
  Seconds(0.5f);
  EXPECT_EQ(enemy->transform().position(), frozen);

  // Opened directly, so the checks below prove that Resume closes the help panel as well as the
  // pause panel.
  ui->helpPanel->SetActive(true);
  gc->Resume();
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(Shown(ui->pausePanel.get()));
  EXPECT_FALSE(Shown(ui->helpPanel.get()));
  EXPECT_FALSE(mixer().IsListenerPaused());
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(engine::LogRing::Contains("Resume"));
}

TEST_F(MatchFlow, HudButtonsPauseOpenHelpAndResumeWhenHelpCloses) {
  // BuildMatch creates this button inactive; switching it on here keeps the click independent of
  // what the match start did.
  ui->pauseBtn->gameObject().SetActive(true);
  ui->pauseBtn->Click();
  EXPECT_EQ(State(), GameState::Paused);
  ui->helpBtn->Click();
  EXPECT_TRUE(Shown(ui->helpPanel.get()));
  EXPECT_FALSE(Shown(ui->pausePanel.get()));
  EXPECT_EQ(State(), GameState::Paused);
  // Closing help goes straight back to the fight, not to the pause panel that opened it.
  ui->HideHelpPanel();
  EXPECT_FALSE(Shown(ui->helpPanel.get()));
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// One key has three meanings, chosen by state: Playing pauses, Paused resumes, and GameOver leaves
// for the menu.
TEST_F(MatchFlow, BackKeyPausesResumesAndLeavesAfterTheGameOver) {
  PressBack();
  EXPECT_EQ(State(), GameState::Paused);
  PressBack();
  EXPECT_EQ(State(), GameState::Playing);
  gc->GameOver();
  Seconds(2.1f);
  ASSERT_EQ(State(), GameState::GameOver);
  PressBack();
  // The game over left the time scale at 0, so it has to be back at 1 before the menu opens, or
  // the menu would start with time stopped.
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  Frames(3);
  EXPECT_TRUE(MenuLoaded());
}

TEST_F(MatchFlow, PauseAfterTheGameOverLeavesForTheMenu) {
  gc->GameOver();
  Seconds(2.1f);
  ASSERT_EQ(State(), GameState::GameOver);
  gc->Pause();
  // In this state Pause acts as a way out: the state is not changed to Paused.
  EXPECT_EQ(State(), GameState::GameOver);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  Frames(3);
  EXPECT_TRUE(MenuLoaded());
}

TEST_F(MatchFlow, GameOverComesTwoSecondsAfterTheBarSeesZeroAndOnlyOnce) {
  // GameOver is not called here; the health bar has to notice the zero and ask for it.
  playerHealth.value = 0.0f;
  Seconds(1.9f);  // the bar asks again on every step of these two seconds
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(Shown(result));
  // The total is now 1.9 + 0.2 = 2.1 seconds, just past the delay. If each repeated request
  // restarted the wait, the state would still be Playing here.
  Seconds(0.2f);
  EXPECT_EQ(State(), GameState::GameOver);
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(mixer().IsListenerPaused());
  EXPECT_TRUE(Shown(result));
  EXPECT_EQ(TextOf(result->titleTxt), GameResultPanel::kLossTitle);
  engine::LogRing::Clear();
  // Health is still zero all this time, so this shows that further requests neither change the
  // state nor count the game again.
  Seconds(5.0f);
  EXPECT_FALSE(engine::LogRing::Contains("Gamestate change"));
  EXPECT_EQ(engine::Settings().GetInt(store_keys::PREFS_NUM_GAME_PLAYED), 1);
  EXPECT_EQ(DataSaveLoadManager::numPlayThisTurn, 1);
}

// The end can be asked for from three sides here: the two bars and the direct call. The enemy's -5
// also checks that health below zero is handled. However many ask, the game is counted once.
TEST_F(MatchFlow, BothFightersDownStillEndsOneMatch) {
  playerHealth.value = 0.0f;
  enemyHealth.value = -5.0f;
  gc->GameOver();
  Seconds(3.0f);
  EXPECT_EQ(State(), GameState::GameOver);
  EXPECT_EQ(engine::Settings().GetInt(store_keys::PREFS_NUM_GAME_PLAYED), 1);
  EXPECT_EQ(DataSaveLoadManager::numPlayThisTurn, 1);
}

TEST_F(MatchFlow, AStoppedMatchKeepsTimeStoppedWhileAHitStopRamps) {
  auto* stop = player->GetComponent<TimeStop>();
  ASSERT_NE(stop, nullptr);
  // The paused case runs first and leaves the match paused, which is why the second pass resumes
  // before it asks for the game over.
  for (bool over : {false, true}) {
    SCOPED_TRACE(over ? "GameOver" : "Paused");
    if (over) {
      gc->Resume();
      gc->GameOver();
      Seconds(2.1f);
      ASSERT_EQ(State(), GameState::GameOver);
    } else {
      gc->Pause();
    }
    stop->StopTime(0.05f, 10, 0.0f);  // a blow that lands as the match stops: the ramp starts
    Frames(30);
    // The ramp would normally bring the time scale back up; while the match is stopped, the stop
    // has to win.
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  }
}

TEST_F(MatchFlow, ReplayOpensTheSameFightAfresh) {
  int fights = 0;
  world.scenes().RegisterScene(SceneName::GameScene, [&fights](engine::World&, engine::Scene&) { ++fights; });
  gc->rewardCoin = 10;
  gc->DoubleCoin();
  EXPECT_EQ(gc->rewardCoin, 20);
  // Imitates the stopped time of a game over without waiting for one, so that Replay has something
  // to restore.
  world.time().timeScale = 0.0f;
  gc->Replay();
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  Frames(3);
  EXPECT_EQ(fights, 1);
  EXPECT_FALSE(MenuLoaded());
  const engine::Scene* s = world.scenes().activeScene();
  EXPECT_EQ(s ? s->name() : "", SceneName::GameScene);
}

// --- Start of the fight -------------------------------------------------------------------

class FightStart : public MatchTest {
 protected:
  // Takes the two modes apart because they are read by different parts: the HUD follows `modData`,
  // the enemy's start follows `config`. The menu's mode is static and outlives the test, so it is
  // set on each call, before the first frame.
  void Start(GameMode modData, GameMode config) {
    GameModData::gameMode = modData;
    BuildMatch(config);
    AddFighters();
    Frames(1);
  }
  bool EnemyAIOn() const { return enemy->aiController && enemy->aiController->enabled(); }
};

TEST_F(FightStart, SoloShowsTheReadyTextAndItsEndStartsControlAndTheEnemy) {
  Start(GameMode::SOLO, GameMode::SOLO);
  EXPECT_TRUE(Shown(ready));
  EXPECT_TRUE(Shown(ui->pauseBtn.get()));
  EXPECT_TRUE(Shown(ui->defendButton.get()));
  EXPECT_FALSE(controls->hasStart);
  EXPECT_FALSE(EnemyAIOn());
  // Called directly in place of the ready sequence, so the test need not wait for it.
  ready->StartEnableControl();
  EXPECT_TRUE(controls->hasStart);
  EXPECT_TRUE(EnemyAIOn());
  ready->Remove();
  Frames(1);
  // The HUD's reference was not reset by the test; it reads as empty once the ready text is gone.
  EXPECT_FALSE(ui->readyText);
}

TEST_F(FightStart, TrainingStartsControlAtOnceWithoutTheEnemysAI) {
  Start(GameMode::TRAINING, GameMode::TRAINING);
  EXPECT_FALSE(Shown(ready));
  EXPECT_TRUE(controls->hasStart);
  // Waiting shows that the AI is not merely delayed, as a late start would also pass a check on
  // the first frame.
  Seconds(3.0f);
  EXPECT_FALSE(EnemyAIOn());
  gc->StartFight();  // a scene control may still switch it on
  EXPECT_TRUE(EnemyAIOn());
}

TEST_F(FightStart, ATrainingConfigUnderASoloMenuLeavesTheEnemysAIAsItWas) {
  Start(GameMode::SOLO, GameMode::TRAINING);
  EXPECT_TRUE(Shown(ready));  // the HUD follows the menu's mode
  ready->StartEnableControl();
  EXPECT_TRUE(controls->hasStart);
  EXPECT_FALSE(EnemyAIOn());  // only a solo config starts it
}

TEST_F(FightStart, ReadyPlaysItsSecondStateHalfASecondLater) {
  Start(GameMode::SOLO, GameMode::SOLO);
  // Both clips last 10 seconds, far longer than the test, so a change of state cannot come from a
  // clip running out.
  nlohmann::json states = {{{"name", "Show"}, {"clip", {{"length", 10.0}}}},
                           {{"name", "ready"}, {"clip", {{"length", 10.0}}}}};
  engine::ContentIssues issues("ready.controller.json", nullptr);
  auto* animator = ready->gameObject().AddComponent<engine::Animator>();
  animator->SetController(engine::ReadAnimatorController(
      {{"default", "Show"}, {"states", states}}, issues, [](std::string_view, const std::string&) { return nullptr; }));
  // Run by hand because the animator was added after the first frame.
  ready->Awake();
  ready->Ready();
  Seconds(0.45f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Show");
  // 0.45 + 0.1 = 0.55 seconds, so the two checks close in on the half second from both sides.
  Seconds(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "ready");
}

TEST_F(FightStart, PreventAutoDisableSwitchesOnAControllerAuthoredOff) {
  BuildMatch();
  // Switched off before the first frame, so the keeper is what turns it on again.
  gc->SetEnabled(false);
  auto* keeper = Child(nullptr, "Keeper")->AddComponent<PrevenAutoDisableScript>();
  // The keeper is given the controller's object, not the component, so it has to find the
  // controller on it.
  keeper->gameControler = &gc->gameObject();
  Frames(1);
  EXPECT_TRUE(gc->enabled());
  EXPECT_EQ(State(), GameState::Playing);  // its wake ran while it was off
}

}  // namespace
}  // namespace tempest::game::testing
