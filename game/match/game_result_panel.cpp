/*
 * Fills the end-of-match panel and settles its reward. SetReward stores the offer in gameReward
 * and the claim buttons wired in Start pay from that stored value, so it has to run before a
 * claim. Both claim paths go through TakeReward, whose hasReceiveReward flag lets one of them
 * pass; an unfinished video clears the flag again. Quit and rematch clicks go to the match
 * controller.
 */
#include "game/match/game_result_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/economy_ui.h"
#include "game/match/game_controller.h"
#include "game/services/game_services.h"

namespace tempest::game {
using economy_ui::SetLabel;

void GameResultPanel::SetReward(bool isWin, int star) {
  const EndGameReward* config = endGameRewardConfig.get();
  if (!config) engine::Log("GameResultPanel: no reward config; the panel offers nothing");
  if (isWin) {
    SetLabel(titleTxt, kWinTitle);
    // Without a setting config the win is priced as NORMAL; without a reward config gameReward is
    // a default-constructed one.
    const BotLevel level = gameSettingConfig ? gameSettingConfig->botLevel : BotLevel::NORMAL;
    gameReward = config ? config->GetReward(level) : GameReward{};
    SetLabel(coinRewardTxt, std::to_string(gameReward.numCoin));
    SetLabel(diamonRewardTxt, std::to_string(gameReward.numDiamon));
    LightStars(std::clamp(star, 0, 3));
  } else {
    gameReward = config ? config->looseReward : GameReward{};
    SetLabel(titleTxt, kLossTitle);
    if (engine::GameObject* diamonds = diamonRewardObj.get()) diamonds->SetActive(false);
    SetLabel(coinRewardTxt, std::to_string(gameReward.numCoin));
    LightStars(0);
  }
  // ShowAds stays true from here on, so a repeated SetReward on this panel asks for no second
  // interstitial.
  if (!ShowAds) {
    ShowAds = true;
    GameServices::Ads().ShowInterstitial("GameResultPanel");
  }
}

void GameResultPanel::LightStars(int lit) {
  // A loss puts out every star; a win looks only at the first three.
  const std::size_t shown = lit == 0 ? starsImg.size() : std::min<std::size_t>(starsImg.size(), 3);
  // With lit 2 and three images, indexes 0 and 1 are below lit and get the on sprite, index 2 the
  // off one. Unset images are skipped.
  for (std::size_t i = 0; i < shown; ++i)
    if (engine::Image* img = starsImg[i].get())
      img->SetSprite(static_cast<int>(i) < lit ? starOnSprite.name : starOffSprite.name);
}

void GameResultPanel::SetClaimable(bool claim, bool claimX2) {
  if (engine::Button* b = claimButton.get()) b->SetInteractable(claim);
  if (engine::Button* b = claimX2Button.get()) b->SetInteractable(claimX2);
}

bool GameResultPanel::TakeReward() {
  // The flag is set before any payment or video starts, so a second click in the meantime gets
  // false and pays nothing.
  if (hasReceiveReward) return false;
  hasReceiveReward = true;
  SetClaimable(false, false);
  return true;
}

void GameResultPanel::Claim() {
  if (!TakeReward()) return;
  if (!currencyPanel) engine::Log("GameResultPanel: no currency panel; the reward is not paid");
  else currencyPanel->AddData(gameReward.numCoin, gameReward.numDiamon);
}

void GameResultPanel::ClaimX2() {
  if (!TakeReward()) return;
  // The answer may come after this panel is gone (the player left for the menu): it still pays,
  // straight into the wallet, as the reward was earned.
  CurrencyPanel* pays = currencyPanel.get();
  // The callback carries the wallet and the doubled amounts with it, because gameReward cannot be
  // read once the panel is gone.
  GameServices::Ads().ShowRewardedVideo(
      "GameResultPanel", [self = engine::Ref<GameResultPanel>(this), panel = currencyPanel,
                          wallet = pays ? pays->playerData.get() : nullptr, twice = gameReward.Doubled()](RewardedVideoResult result) {
        const bool earned = result == RewardedVideoResult::Earned;
        // A live panel handles both answers itself, since after a failure it must also offer Claim
        // again.
        if (GameResultPanel* live = self.get()) return live->Getreward(earned);
        if (earned) CurrencyPanel::Pay(panel, wallet, twice.numCoin, twice.numDiamon);
      });
}

void GameResultPanel::Getreward(bool obj) {
  if (!obj) {
    engine::Log("GameResultPanel: the video was not watched to the end; Claim is offered again");
    hasReceiveReward = false;
    // Only the plain Claim comes back; Claim x2 stays off after a failed video.
    SetClaimable(true, false);
    return;
  }
  const GameReward twice = gameReward.Doubled();
  CurrencyPanel::Pay(currencyPanel, currencyPanel ? currencyPanel->playerData.get() : nullptr, twice.numCoin, twice.numDiamon);
}

void GameResultPanel::Start() {
  if (engine::Button* claim = claimButton.get())
    claim->onClick.AddListener([self = engine::Ref<GameResultPanel>(this)] {
      if (GameResultPanel* p = self.get()) p->Claim();
    });
  if (engine::Button* claimX2 = claimX2Button.get())
    claimX2->onClick.AddListener([self = engine::Ref<GameResultPanel>(this)] {
      if (GameResultPanel* p = self.get()) p->ClaimX2();
    });
  // Quit and rematch look the controller up at click time and do nothing when there is none.
  if (engine::Button* quit = quitBtn.get())
    quit->onClick.AddListener([] {
      if (GameController* gc = GameController::Instance.get()) gc->Quit();
    });
  if (engine::Button* rematch = rematchBtn.get())
    rematch->onClick.AddListener([] {
      if (GameController* gc = GameController::Instance.get()) gc->Replay();
    });
}

// gameReward, hasReceiveReward and ShowAds are left out: they are state of the running panel, not
// set-up.
void GameResultPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("endGameRewardConfig", endGameRewardConfig);
  v.Field("coinRewardObj", coinRewardObj);
  v.Field("diamonRewardObj", diamonRewardObj);
  v.Field("coinRewardTxt", coinRewardTxt);
  v.Field("diamonRewardTxt", diamonRewardTxt);
  v.Field("titleTxt", titleTxt);
  v.Field("starsImg", starsImg);
  v.Field("starOnSprite", starOnSprite);
  v.Field("starOffSprite", starOffSprite);
  v.Field("currencyPanel", currencyPanel);
  v.Field("claimButton", claimButton);
  v.Field("claimX2Button", claimX2Button);
  v.Field("quitBtn", quitBtn);
  v.Field("rematchBtn", rematchBtn);
  v.Field("gameSettingConfig", gameSettingConfig);
}

}  // namespace tempest::game
