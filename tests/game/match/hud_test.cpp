// The match HUD: bars and what they see, the result panel's title, amounts and stars, the
// damage counters' count-up, and the floating defend button.
#include <gtest/gtest.h>

#include "game/data/scene_name.h"
#include "game/services/game_services.h"
#include "tests/game/match/match_fixture.h"

namespace tempest::game::testing {
namespace {

// Checks what the match shows: the bars, the result panel, the damage counters and the floating
// defend button. SetUp builds a whole match with both fighters, and the tests then change the
// shared health and stamina values and run frames, or call the UI directly. Elapsed time matters
// throughout, so many checks sit just before and just after a limit. Health falling to 0 ends the
// match outside training, which is why some tests keep it higher.
class Hud : public MatchTest {
 protected:
  void SetUp() override {
    BuildMatch();
    AddFighters();
    Settle();
  }
  // A star counts as lit when its sprite is the panel's own starOnSprite; each comparison adds 0
  // or 1.
  int LitStars() const {
    int lit = 0;
    for (const auto& star : result->starsImg) lit += star->sprite == result->starOnSprite;
    return lit;
  }
};

TEST_F(Hud, BarsFollowTheSharedValuesAndTheSkillMarks) {
  EXPECT_FLOAT_EQ(playerHealth.value, maxHealth.value);  // the fighter and the bar start full
  playerHealth.value = 25.0f;
  playerStamina.value = 5.0f;
  Frames(1);
  // 25 of a full 100 fills a quarter of the health bar, and 5 of 10 stamina fills half of the
  // energy bar.
  EXPECT_FLOAT_EQ(playerBar->healthSlider->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(playerBar->energySlider->fillAmount, 0.5f);
  // Skills are numbered from 1 and the marks from 0, so skill 2 lights skillsReady[1].
  playerBar->SetSkillReady(2, true);
  EXPECT_TRUE(Shown(playerBar->skillsReady[1].get()));
  EXPECT_FALSE(Shown(playerBar->skillsReady[0].get()));
  EXPECT_TRUE(playerBar->IsSkillReady(2));
  playerBar->SetSkillReady(4, true);  // no such skill: nothing happens
  playerBar->SetSkillReady(2, false);
  EXPECT_FALSE(Shown(playerBar->skillsReady[1].get()));
}

TEST_F(Hud, TrainingRefillsAFallenFighterAndTheMatchGoesOn) {
  modeConfig.gameMode = GameMode::TRAINING;
  enemyHealth.value = 0.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(enemyHealth.value, maxHealth.value);
  EXPECT_FLOAT_EQ(enemyBar->healthSlider->fillAmount, 0.0f);  // this step still showed 0
  Frames(1);
  EXPECT_FLOAT_EQ(enemyBar->healthSlider->fillAmount, 1.0f);
  // Three seconds are longer than the 2.1 after which a fall ends the match in the quit test
  // below, so a pending game over would have shown by now.
  Seconds(3.0f);
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_FALSE(gc->gameOverRequested());
}

TEST_F(Hud, ResultTitleAmountsAndStarsByHealthLeftAndDifficulty) {
  struct Case {
    float health;
    BotLevel level;
    const char* title;
    int stars;
    const char* coins;
    bool diamonds;
  };
  // Health is out of 100 and the two-star band excludes both its ends: 0.4 gives 2 stars, while
  // 0.3 and 0.5 give 3. Coins follow the difficulty on a win, but the loss pays 50 even on hard.
  const Case cases[] = {
      {60.0f, BotLevel::NORMAL, GameResultPanel::kWinTitle, 3, "200", true},
      {40.0f, BotLevel::HARD, GameResultPanel::kWinTitle, 2, "400", true},
      {30.0f, BotLevel::EASY, GameResultPanel::kWinTitle, 3, "100", true},  // 0.3 is not above 0.3
      {50.0f, BotLevel::EASY, GameResultPanel::kWinTitle, 3, "100", true},  // nor 0.5 below 0.5
      {20.0f, BotLevel::HARD, GameResultPanel::kWinTitle, 3, "400", true},
      {0.0f, BotLevel::HARD, GameResultPanel::kLossTitle, 0, "50", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    // Shown again before every case, so a hidden diamond reward can only come from the call under
    // test.
    result->diamonRewardObj->SetActive(true);
    settings.botLevel = c.level;
    playerHealth.value = c.health;
    // Called directly, so each case fills the same panel again without playing a match to its end.
    ui->GameOver();
    EXPECT_TRUE(Shown(result));
    EXPECT_EQ(TextOf(result->titleTxt), c.title);
    EXPECT_EQ(LitStars(), c.stars);
    EXPECT_EQ(TextOf(result->coinRewardTxt), c.coins);
    EXPECT_EQ(Shown(result->diamonRewardObj.get()), c.diamonds);
  }
  EXPECT_EQ(TextOf(result->diamonRewardTxt), "8");  // the last win paid the hard diamonds
  EXPECT_EQ(result->gameReward.numCoin, 50);         // the loss offers the loss reward
}

TEST_F(Hud, TheResultAsksForOneAdvertisementAndItsQuitLeaves) {
  world.scenes().RegisterScene(SceneName::menuScene, [](engine::World&, engine::Scene&) {});
  const int ads = static_cast<int>(GameServices::AdStandIn().interstitials.size());
  result->SetReward(true, 3);
  // The second call redraws the stars, from 3 down to 2, but asks for no further advertisement.
  result->SetReward(true, 2);
  EXPECT_EQ(static_cast<int>(GameServices::AdStandIn().interstitials.size()), ads + 1);
  EXPECT_EQ(LitStars(), 2);
  EXPECT_EQ(result->starsImg[2]->sprite, result->starOffSprite);

  playerHealth.value = 0.0f;
  Seconds(2.1f);
  ASSERT_EQ(State(), GameState::GameOver);
  result->quitBtn->Click();
  // Quitting puts game time back to full speed before the menu scene takes over.
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  Frames(3);
  EXPECT_EQ(world.scenes().activeScene()->name(), SceneName::menuScene);
}

TEST_F(Hud, RewardsByDifficulty) {
  EXPECT_EQ(reward.GetReward(BotLevel::EASY).numCoin, 100);
  EXPECT_EQ(reward.GetReward(BotLevel::NORMAL).numCoin, 200);
  EXPECT_EQ(reward.GetReward(BotLevel::HARD).numCoin, 400);
  EXPECT_EQ(reward.GetReward(static_cast<BotLevel>(7)).numCoin, 200);  // anything else: normal
}

// --- Damage counter --------------------------------------------------------------------------

TEST_F(Hud, DamageCountsUpWithinHalfASecondAndHidesOnceItSettles) {
  engine::Text& text = *enemyCounter->damageCounterTxt;
  enemyHealth.value = 500.0f;  // the hits below leave it standing (a fall to 0 ends the match)
  enemyCounter->Counting();
  EXPECT_TRUE(text.enabled());
  EXPECT_EQ(text.text(), "");
  enemyHealth.value -= 100.0f;
  // Half of the half-second count-up, so about 50 of the 100 damage should show; the margin of 3
  // allows for frame steps.
  Seconds(0.25f);
  // std::stoi reads the leading digits and stops at the " Damage" that follows them.
  const int halfway = std::stoi(text.text());
  EXPECT_NEAR(halfway, 50, 3);
  EXPECT_NE(text.text().find(" Damage"), std::string::npos);
  Seconds(0.3f);
  EXPECT_EQ(text.text(), "100 Damage");
  Seconds(0.6f);
  // This hit comes about 1.15 s after the first, inside the 1.5 s limit. It also restarts that
  // limit: the counter is still up 1.4 s later and gone at 1.6 s.
  enemyHealth.value -= 20.0f;  // a second hit inside 1.5 s: the same count goes on
  Seconds(1.4f);
  EXPECT_TRUE(enemyCounter->isCounting);
  EXPECT_EQ(text.text(), "120 Damage");
  Seconds(0.2f);
  EXPECT_FALSE(enemyCounter->isCounting);
  EXPECT_FALSE(text.enabled());
  EXPECT_EQ(text.text(), "120 Damage");  // kept, hidden
}

TEST_F(Hud, ASkillWithoutDamageKeepsCountingFromItsStart) {
  engine::Text& text = *playerCounter->damageCounterTxt;
  playerCounter->Counting();
  Seconds(3.0f);
  EXPECT_TRUE(playerCounter->isCounting);
  EXPECT_EQ(text.text(), "");
  // The 3 s already waited did not close the counter, since the hiding delay runs from damage and
  // there had been none.
  playerHealth.value -= 7.0f;  // any later damage counts from the health at the skill's start
  Seconds(0.6f);
  EXPECT_EQ(text.text(), "7 Damage");
}

TEST_F(Hud, CountsStandStillWhileTimeIsStopped) {
  enemyCounter->Counting();
  enemyHealth.value -= 100.0f;
  Frames(1);
  gc->Pause();
  const std::string shown = enemyCounter->damageCounterTxt->text();
  // Longer than both the half-second count-up and the 1.5 s hiding delay, so either of them
  // running on during the pause would show.
  Seconds(3.0f);
  EXPECT_EQ(enemyCounter->damageCounterTxt->text(), shown);
  EXPECT_TRUE(enemyCounter->isCounting);
}

// --- Floating defend button --------------------------------------------------------------------

TEST_F(Hud, FloatingDefendHidesAfterItsRealTimeEvenWithGameTimeStopped) {
  ui->ShowFloatingDefendButton();
  world.time().timeScale = 0.0f;  // the special skill's close-up stops game time
  EXPECT_TRUE(Shown(ui->floatingDefendButton.get()));
  EXPECT_FALSE(controls->gameObject().activeSelf());  // the touch controls step aside
  // The two waits bracket the button's time: still there at 0.9 s and gone at 1.1 s, although game
  // time never moves.
  Seconds(0.9f);
  EXPECT_TRUE(Shown(ui->floatingDefendButton.get()));
  Seconds(0.2f);
  EXPECT_FALSE(Shown(ui->floatingDefendButton.get()));
}

TEST_F(Hud, PressingFloatingDefendDefendsAtOnce) {
  ui->ShowFloatingDefendButton();
  // No frame runs after the click, so hiding the button and entering the defence both have to
  // happen within the click itself.
  ui->floatingDefendButton->Click();
  EXPECT_FALSE(Shown(ui->floatingDefendButton.get()));
  EXPECT_EQ(player->currentState, State::DEFEND);
  EXPECT_TRUE(player->isDefend);
}

}  // namespace
}  // namespace tempest::game::testing
