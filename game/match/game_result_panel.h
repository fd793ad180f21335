#pragma once
// GameResultPanel: the panel shown when a match ends: "You win" or "You loose", the coins and
// diamonds on offer for the difficulty played, and up to three stars. The reward is paid once:
// Claim pays it, Claim x2 pays it twice after a rewarded video; either turns both off.
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/game_setting_config.h"
#include "game/economy/currency_panel.h"
#include "game/match/end_game_reward.h"

namespace tempest::engine {
class Button;
class Image;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class GameResultPanel : public engine::ComponentOf<GameResultPanel> {
 public:
  static constexpr const char* kTypeName = "GameResultPanel";
  static constexpr const char* kWinTitle = "You win";
  static constexpr const char* kLossTitle = "You loose";

  engine::AssetRef<EndGameReward> endGameRewardConfig;
  engine::Ref<engine::GameObject> coinRewardObj;
  /// Hidden for a loss.
  engine::Ref<engine::GameObject> diamonRewardObj;
  engine::Ref<engine::Text> coinRewardTxt;
  engine::Ref<engine::Text> diamonRewardTxt;
  engine::Ref<engine::Text> titleTxt;
  /// A win lights the first `star` of the first three.
  std::vector<engine::Ref<engine::Image>> starsImg;
  engine::SpriteRef starOnSprite{"ui/star_filled"};
  engine::SpriteRef starOffSprite{"ui/star_empty"};
  /// Pays the reward and shows the wallet.
  engine::Ref<CurrencyPanel> currencyPanel;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> claimX2Button;
  engine::Ref<engine::Button> quitBtn;
  /// The rematch (GameController::Replay).
  engine::Ref<engine::Button> rematchBtn;
  /// The reward on offer, chosen by SetReward.
  GameReward gameReward;
  /// A claim button was used (and the reward not given back by a video that failed).
  bool hasReceiveReward = false;
  /// Source of the difficulty played.
  engine::AssetRef<GameSettingConfig> gameSettingConfig;
  /// An interstitial advertisement was asked for by SetReward.
  bool ShowAds = false;

  /// Fills the panel for a win with `star` stars (2 or 3) or a loss (`star` 0).
  void SetReward(bool isWin, int star);

  /// Claim: pays the reward once.
  void Claim();
  /// Claim x2: asks for a rewarded video, answered by Getreward.
  void ClaimX2();
  /// The rewarded video's answer: watched pays twice the reward; otherwise nothing is paid
  /// and Claim works again.
  void Getreward(bool obj);

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void LightStars(int lit);
  /// Takes the reward for one claim: false when it was taken already. Both buttons go off.
  bool TakeReward();
  void SetClaimable(bool claim, bool claimX2);
};

}  // namespace tempest::game
