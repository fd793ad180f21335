/*
 * Runs the main menu: it opens panels, records the chosen game mode and leads to the selection,
 * tutorial and quit paths. Awake decides what greets the player, the daily reward and perhaps a
 * review prompt; Start then restores normal time and sound and connects the buttons. The versus
 * and training buttons write the mode into gameModeConfig, while the Set...Mode operations write
 * the static GameModData::gameMode, so the two are separate state. The subscription to the shared
 * confirm pop-up is tracked by clickYesToken_, where zero means none.
 */
#include "game/menu/menu_controler.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"
#include "game/data/game_mod_data.h"
#include "game/data/scene_name.h"
#include "game/economy/daily_reward_panel.h"
#include "game/menu/confirm_popup.h"
#include "game/menu/menu_ui.h"
#include "game/services/game_services.h"
#include "game/services/in_app_review_helper.h"
#include "game/services/web_link.h"
#include "game/store/data_save_load_manager.h"
#include "game/store/data_script.h"
#include "game/store/store_keys.h"

namespace tempest::game {

using menu_ui::SetShown;

void MenuControler::Awake() {
  instance = this;
  currTime = DailyRewardPanel::GetNetTime();
  SetShown(dailyRewardPanel, DailyRewardPanel::IsClaimDue());
  engine::Log("num play this turn: " + std::to_string(DataSaveLoadManager::numPlayThisTurn));
  // Only a match finished in this run brings the prompt, whatever the stored counters say.
  if (DataSaveLoadManager::numPlayThisTurn < 1) return;
  DataSaveLoadManager* manager = Singleton<DataSaveLoadManager>::instance();
  if (!manager || !manager->IsShowInAppReview()) return;
  // Marked before the launcher is looked up, so the prompt counts as shown even when
  // ShowInAppReview finds no launcher and only logs.
  manager->MarkInAppReviewShown();
  ShowInAppReview();
}

void MenuControler::ShowInAppReview() {
  if (InAppReviewHelper* review = Singleton<InAppReviewHelper>::instance())
    review->ShowInAppReview();
  else
    engine::Log("MenuControler: no review launcher; the review prompt is skipped");
}

void MenuControler::Start() {
  // The configured address is replaced by the store link built from it and the application
  // identifier, or emptied when none can be built. The rate button reads this result.
  appUrl = StoreListingLink(appUrl, kApplicationIdentifier).value_or("");
  engine::Log(appUrl);
  SetupButtonEvent();
  // The hint shows as long as the tutorial key is absent from the store; OpenTutorial writes that
  // key.
  SetShown(tutorialIndicator, !engine::Settings().HasKey(store_keys::KEY_HAS_PLAY_TUTORIAL));
  // Time scale and listener pause can carry over from the scene before, so both are reset here for
  // the menu to run at normal speed with sound.
  world()->time().timeScale = 1.0f;
  if (engine::AudioSystem* audio = world()->GetSystem<engine::AudioSystem>()) audio->SetListenerPaused(false);
  GameServices::Ads().Initialize();
  if (const PlayerData* wallet = playerData.get())
    engine::Log("Main menu: " + std::to_string(wallet->Coin()) + " coins, " + std::to_string(wallet->Diamon()) + " diamonds");
}

void MenuControler::OnDestroy() {
  // The pop-up may already be gone when the menu is torn down, so the token is removed only if
  // both exist.
  if (ConfirmPopup* popup = ConfirmPopup::Instance.get(); popup && clickYesToken_)
    popup->onOkBtnClick.Remove(clickYesToken_);
  clickYesToken_ = 0;
}

// Each helper takes a pointer to a member, so one lambda serves many buttons and the panel or
// address is read at the press, not when the button is wired. The helpers hold self by reference
// because they are used only during this call; the listeners copy it, since they live on with the
// buttons. Buttons not set in content are skipped.
void MenuControler::SetupButtonEvent() {
  const engine::Ref<MenuControler> self(this);
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (MenuControler::*action)()) {
    if (engine::Button* b = button.get())
      b->onClick.AddListener([self, action] {
        if (MenuControler* menu = self.get()) (menu->*action)();
      });
  };
  bind(vsButton, &MenuControler::OnVsBtnClick);
  bind(trainingButton, &MenuControler::OnTrainingBtnClick);
  bind(quitButton, &MenuControler::Quit);
  bind(settingButton, &MenuControler::OnSettingBtnClick);
  bind(tutorialBtn, &MenuControler::OpenTutorial);
  const auto showOnClick = [&self](const engine::Ref<engine::Button>& button, engine::Ref<engine::GameObject> MenuControler::*panel) {
    if (engine::Button* b = button.get())
      b->onClick.AddListener([self, panel] {
        MenuControler* menu = self.get();
        if (!menu) return;
        SoundManager::MakeClickSound(true);
        SetShown(menu->*panel, true);
      });
  };
  showOnClick(spinBtn, &MenuControler::spinPanel);
  showOnClick(shopBtn, &MenuControler::shopPanel);
  showOnClick(dailyRewardBtn, &MenuControler::dailyRewardPanel);
  const auto linkOnClick = [&self](const engine::Ref<engine::Button>& button, std::string MenuControler::*url) {
    if (engine::Button* b = button.get())
      b->onClick.AddListener([self, url] {
        MenuControler* menu = self.get();
        if (!menu) return;
        SoundManager::MakeClickSound(true);
        GameServices::Links().OpenURL(menu->*url);
      });
  };
  linkOnClick(fbButton, &MenuControler::fbUrl);
  linkOnClick(rateButton, &MenuControler::appUrl);
}

// The mode has to be written before the selection scene is requested. Without a config the scene
// still opens, and only the log tells that the choice was not recorded.
void MenuControler::ChooseMode(GameMode mode) {
  if (GameModeConfig* config = gameModeConfig.get())
    config->gameMode = mode;
  else
    engine::Log("MenuControler: no game mode config set");
  ShowSelectCharPanel();
}

void MenuControler::OnVsBtnClick() { ChooseMode(GameMode::SOLO); }
void MenuControler::OnTrainingBtnClick() { ChooseMode(GameMode::TRAINING); }

void MenuControler::ShowSelectCharPanel() { world()->scenes().LoadSceneAsync(SceneName::selectCharScene); }

void MenuControler::OpenTutorial() {
  SoundManager::MakeClickSound(true);
  // The mark is written on opening the tutorial, not on finishing it, so leaving halfway still
  // removes the hint. A failed save is logged and the tutorial opens anyway.
  engine::Settings().SetInt(store_keys::KEY_HAS_PLAY_TUTORIAL, 1);
  if (!engine::Settings().Save()) engine::Log("MenuControler: the tutorial's mark is not stored yet");
  world()->scenes().LoadScene(SceneName::TutorialScene);
}

void MenuControler::OnSettingBtnClick() {
  SoundManager::MakeClickSound(true);
  OpenSetting();
}

void MenuControler::OpenSetting() { SetShown(settingPanel, true); }

void MenuControler::Quit() {
  SoundManager::MakeClickSound(true);
  world()->Quit();
}

void MenuControler::SetTrainingMode() { GameModData::gameMode = GameMode::TRAINING; }

// Mode and team flag are set as a pair: SOLO clears isTeamBattle and TEAM sets it. Without a
// DataScript only the mode changes.
void MenuControler::SetSinglePlayMode() {
  if (DataScript* data = DataScript::Instance.get()) data->isTeamBattle = false;
  GameModData::gameMode = GameMode::SOLO;
}

void MenuControler::SetTeamMode() {
  if (DataScript* data = DataScript::Instance.get()) data->isTeamBattle = true;
  GameModData::gameMode = GameMode::TEAM;
}

// Clears the whole settings store, which also holds the level unlocks and the tutorial mark, not
// just the menu's own keys.
void MenuControler::ResetData() { engine::Settings().DeleteAll(); }

void MenuControler::RewardVideoBtnClick() {
  // The button is hidden before the pop-up is looked up, so it disappears even when there is no
  // pop-up to show.
  SetShown(rewardVideoBtn, false);
  ConfirmPopup* popup = ConfirmPopup::Instance.get();
  if (!popup) {
    engine::Log("MenuControler: no confirm pop-up");
    return;
  }
  popup->ShowPopupPanel();
  // Subscribes once per menu: on a second press the token is already set, so one OK does not call
  // ClickYes twice.
  if (!clickYesToken_)
    clickYesToken_ = popup->onOkBtnClick.Add([self = engine::Ref<MenuControler>(this)] {
      if (MenuControler* menu = self.get()) menu->ClickYes();
    });
}

void MenuControler::ClickYes() {
  if (ConfirmPopup* popup = ConfirmPopup::Instance.get()) popup->HidePopupPanel();
}

// True until something writes KEY_DAY to the settings store.
bool MenuControler::IsFirstTimeShowReward() { return !engine::Settings().HasKey(store_keys::KEY_DAY); }

void MenuControler::VisitFields(engine::FieldVisitor& v) {
  v.Field("playerData", playerData);
  v.Field("gameModeConfig", gameModeConfig);
  v.Field("btnGroup", btnGroup);
  v.Field("vsButton", vsButton);
  v.Field("trainingButton", trainingButton);
  v.Field("quitButton", quitButton);
  v.Field("settingButton", settingButton);
  v.Field("rateButton", rateButton);
  v.Field("fbButton", fbButton);
  v.Field("rewardVideoBtn", rewardVideoBtn);
  v.Field("tutorialBtn", tutorialBtn);
  v.Field("shopBtn", shopBtn);
  v.Field("tutorialIndicator", tutorialIndicator);
  v.Field("spinBtn", spinBtn);
  v.Field("dailyRewardBtn", dailyRewardBtn);
  v.Field("settingPanel", settingPanel);
  v.Field("ratePanel", ratePanel);
  v.Field("dailyRewardPanel", dailyRewardPanel);
  v.Field("spinPanel", spinPanel);
  v.Field("shopPanel", shopPanel);
  v.Field("appUrl", appUrl);
  v.Field("fbUrl", fbUrl);
  // SetupButtonEvent does not bind the mode setters, ResetData or RewardVideoBtnClick; they are
  // offered by name here, so the strings must stay in step with whatever refers to them.
  v.Operation<&MenuControler::SetTrainingMode>("SetTrainingMode", this);
  v.Operation<&MenuControler::SetSinglePlayMode>("SetSinglePlayMode", this);
  v.Operation<&MenuControler::SetTeamMode>("SetTeamMode", this);
  v.Operation<&MenuControler::ResetData>("ResetData", this);
  v.Operation<&MenuControler::RewardVideoBtnClick>("RewardVideoBtnClick", this);
  v.Operation<&MenuControler::ClickYes>("ClickYes", this);
  v.Operation<&MenuControler::OnSettingBtnClick>("OnSettingBtnClick", this);
  v.Operation<&MenuControler::OnVsBtnClick>("OnVsBtnClick", this);
  v.Operation<&MenuControler::OnTrainingBtnClick>("OnTrainingBtnClick", this);
  v.Operation<&MenuControler::Quit>("Quit", this);
}

}  // namespace tempest::game
