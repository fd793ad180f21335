#pragma once
// GameResultPanel: the panel shown when a match ends: "You win" or "You loose", the coins and
// diamonds on offer for the difficulty played, and up to three stars. Paying the reward out
// (the claim buttons) belongs to the wallet, which this panel does not reach yet.
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/game_setting_config.h"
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
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> claimX2Button;
  engine::Ref<engine::Button> quitBtn;
  /// The reward on offer, chosen by SetReward.
  GameReward gameReward;
  bool hasReceiveReward = false;
  /// Source of the difficulty played.
  engine::AssetRef<GameSettingConfig> gameSettingConfig;
  /// An interstitial advertisement was asked for by SetReward.
  bool ShowAds = false;

  /// Fills the panel for a win with `star` stars (2 or 3) or a loss (`star` 0).
  void SetReward(bool isWin, int star);

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void LightStars(int lit);
};

}  // namespace tempest::game
