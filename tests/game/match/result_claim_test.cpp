// The result panel's claims: Claim pays the reward once, Claim x2 twice after a watched video;
// either turns both off, a video that is not watched pays nothing and gives Claim back, and a
// watched video whose answer comes after the panel is gone still pays.
#include <gtest/gtest.h>

#include "game/match/game_result_panel.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

class ResultClaim : public testing::EconomyTest {
 protected:
  ResultClaim() {
    reward.looseReward = {1, 50};
    reward.hardLevelReward = {8, 400};
    settings.botLevel = BotLevel::HARD;
    engine::GameObject* root = nullptr;
    panel = Add<GameResultPanel>(root, "ResultPanel");
    panel->endGameRewardConfig = &reward;
    panel->gameSettingConfig = &settings;
    panel->titleTxt = Add<engine::Text>(root, "Title", root);
    panel->coinRewardTxt = Add<engine::Text>(root, "Coins", root);
    panel->diamonRewardTxt = Add<engine::Text>(root, "Diamonds", root);
    panel->claimButton = Add<engine::Button>(root, "Claim", root);
    panel->claimX2Button = Add<engine::Button>(root, "ClaimX2", root);
    currency = Add<CurrencyPanel>(root, "Currency", root);
    currency->playerData = &wallet;
    panel->currencyPanel = currency;
    Wake(root);
  }
  void Win() {
    panel->SetReward(true, 3);
    Frames(1);  // the first frame binds the buttons
  }
  bool ClaimOn() const { return panel->claimButton->interactable(); }
  bool ClaimX2On() const { return panel->claimX2Button->interactable(); }

  EndGameReward reward;
  GameResultPanel* panel = nullptr;
  CurrencyPanel* currency = nullptr;
};

TEST_F(ResultClaim, ClaimPaysOnceAndTurnsBothButtonsOff) {
  Win();
  panel->claimButton->Click();
  EXPECT_EQ(StoredCoins(), 400);
  EXPECT_EQ(StoredDiamonds(), 8);
  EXPECT_FALSE(ClaimOn());
  EXPECT_FALSE(ClaimX2On());
  panel->ClaimX2();  // even called straight, the reward is gone
  panel->Claim();
  Frames(3);
  EXPECT_EQ(wallet.Coin(), 400);
  EXPECT_TRUE(GameServices::AdStandIn().rewardedVideos.empty());
}

TEST_F(ResultClaim, ClaimX2PaysTwiceAfterAWatchedVideo) {
  Win();
  panel->claimX2Button->Click();
  EXPECT_FALSE(ClaimOn());
  EXPECT_FALSE(ClaimX2On());
  EXPECT_EQ(wallet.Coin(), 0);  // the video answers on a later frame
  Frames(2);
  EXPECT_EQ(StoredCoins(), 800);
  EXPECT_EQ(StoredDiamonds(), 16);
  panel->Claim();
  EXPECT_EQ(wallet.Coin(), 800);
}

TEST_F(ResultClaim, AVideoNotWatchedPaysNothingAndGivesClaimBack) {
  for (RewardedVideoResult answer : {RewardedVideoResult::Declined, RewardedVideoResult::Unavailable}) {
    GameServices::AdStandIn().rewardedAnswer = answer;
    panel->hasReceiveReward = false;
    Win();
    panel->claimX2Button->Click();
    Frames(2);
    EXPECT_EQ(wallet.Coin(), 0);
    EXPECT_TRUE(ClaimOn());
    EXPECT_FALSE(ClaimX2On());
  }
  panel->claimButton->Click();
  EXPECT_EQ(StoredCoins(), 400);
}

TEST_F(ResultClaim, AWatchedVideoAnsweredAfterThePanelIsGoneStillPays) {
  GameServices::AdStandIn().placeholderSeconds = 0.5f;
  Win();
  panel->claimX2Button->Click();
  world.Destroy(&panel->gameObject());  // the player left for the menu
  Frames(60);
  EXPECT_EQ(StoredCoins(), 800);
  EXPECT_EQ(StoredDiamonds(), 16);
}

TEST_F(ResultClaim, OneInterstitialHoweverOftenTheResultIsShown) {
  Win();
  panel->SetReward(false, 0);
  Frames(1);
  EXPECT_EQ(GameServices::AdStandIn().interstitials.size(), 1u);
  EXPECT_EQ(panel->coinRewardTxt->text(), "50");
}

TEST_F(ResultClaim, MissingOrFewStarsAreNoProblem) {
  panel->starsImg = {engine::Ref<engine::Image>()};  // one star slot, empty
  Win();
  panel->SetReward(true, 7);
  EXPECT_EQ(panel->titleTxt->text(), GameResultPanel::kWinTitle);
}

}  // namespace
}  // namespace tempest::game
