#pragma once
// MenuControler: the main menu. On wake it decides whether the daily reward calendar opens and
// whether the review prompt is due; on its first frame it starts time, sound and advertising
// again and binds the buttons that lead to the selection screen, the tutorial, the panels and
// the game's pages.
#include <string>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/data/game_mode_config.h"
#include "game/economy/reward_calendar.h"
#include "game/store/player_data.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Button;
}

namespace tempest::game {

class MenuControler : public engine::ComponentOf<MenuControler> {
 public:
  static constexpr const char* kTypeName = "MenuControler";

  /// The menu of the open main menu scene; reads as none once it is gone.
  inline static engine::Ref<MenuControler> instance;

  /// The wallet the currency bar shows; the menu logs it as it opens.
  engine::AssetRef<PlayerData> playerData;
  /// Receives the mode the versus and training buttons choose.
  engine::AssetRef<GameModeConfig> gameModeConfig;
  engine::Ref<engine::GameObject> btnGroup;
  engine::Ref<engine::Button> vsButton;
  engine::Ref<engine::Button> trainingButton;
  engine::Ref<engine::Button> quitButton;
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Button> fbButton;
  engine::Ref<engine::Button> rewardVideoBtn;
  engine::Ref<engine::Button> tutorialBtn;
  engine::Ref<engine::Button> shopBtn;
  /// Draws the eye to the tutorial button until it has been pressed once.
  engine::Ref<engine::GameObject> tutorialIndicator;
  engine::Ref<engine::Button> spinBtn;
  /// Opens the daily reward calendar again (it opens by itself while a claim is due).
  engine::Ref<engine::Button> dailyRewardBtn;
  engine::Ref<engine::GameObject> settingPanel;
  engine::Ref<engine::GameObject> ratePanel;
  engine::Ref<engine::GameObject> dailyRewardPanel;
  engine::Ref<engine::GameObject> spinPanel;
  engine::Ref<engine::GameObject> shopPanel;
  /// The store page's link; the app's identifier is appended on the first frame.
  std::string appUrl;
  /// The game's page on a social network.
  std::string fbUrl;
  /// The date read on wake.
  CalendarDate currTime;

  /// The wake sequence: the calendar's decision, then the review's.
  void Awake() override;
  /// The link, the buttons, the tutorial marker, time scale 1, sound on, advertising started;
  /// a log line of the wallet shown.
  void Start() override;
  /// Lets go of the confirm pop-up, which outlives the menu.
  void OnDestroy() override;

  void SetupButtonEvent();
  void SetTrainingMode();
  void SetSinglePlayMode();
  void SetTeamMode();
  /// Deletes every stored key.
  void ResetData();
  /// Hides the video button and asks through the confirm pop-up; ClickYes answers its OK. The
  /// menu subscribes once however often this runs, and lets go when it is destroyed.
  void RewardVideoBtnClick();
  void ClickYes();
  void OnSettingBtnClick();
  void OpenSetting();
  void OnVsBtnClick();
  void OnTrainingBtnClick();
  /// Loads the selection screen, replacing the menu, over the next frames.
  void ShowSelectCharPanel();
  void Quit();
  /// No daily reward has ever been claimed.
  static bool IsFirstTimeShowReward();

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ChooseMode(GameMode mode);
  void OpenTutorial();
  static void ShowInAppReview();

  Callback::Token clickYesToken_ = 0;
};

}  // namespace tempest::game
