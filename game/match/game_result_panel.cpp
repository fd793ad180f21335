#include "game/match/game_result_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/game_controller.h"
#include "game/services/game_services.h"

namespace tempest::game {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void GameResultPanel::SetReward(bool isWin, int star) {
  const EndGameReward* config = endGameRewardConfig.get();
  if (!config) engine::Log("GameResultPanel: no reward config; the panel offers nothing");
  if (isWin) {
    SetLabel(titleTxt, kWinTitle);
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
  if (!ShowAds) {
    ShowAds = true;
    GameServices::Ads().ShowInterstitial("GameResultPanel");
  }
}

void GameResultPanel::LightStars(int lit) {
  // A loss puts out every star; a win looks only at the first three.
  const std::size_t shown = lit == 0 ? starsImg.size() : std::min<std::size_t>(starsImg.size(), 3);
  for (std::size_t i = 0; i < shown; ++i)
    if (engine::Image* img = starsImg[i].get())
      img->SetSprite(static_cast<int>(i) < lit ? starOnSprite.name : starOffSprite.name);
}

void GameResultPanel::Start() {
  ShowAds = false;
  if (engine::Button* quit = quitBtn.get())
    quit->onClick.AddListener([] {
      if (GameController* gc = GameController::Instance.get()) gc->Quit();
    });
}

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
  v.Field("claimButton", claimButton);
  v.Field("claimX2Button", claimX2Button);
  v.Field("quitBtn", quitBtn);
  v.Field("gameSettingConfig", gameSettingConfig);
}

}  // namespace tempest::game
