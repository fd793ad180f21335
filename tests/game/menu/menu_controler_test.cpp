// The main menu: the calendar and review decisions of its wake, the first frame's set-up, the
// buttons' scene changes, and the confirm pop-up it subscribes to once and lets go of.
#include "game/menu/menu_controler.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/menu/confirm_popup.h"
#include "game/services/in_app_review_helper.h"
#include "game/services/web_link.h"
#include "game/store/store_keys.h"
#include "tests/game/menu/menu_fixture.h"

namespace tempest::game {
namespace {

class MenuControlerTest : public testing::MenuTest {
 protected:
  // A menu with every button and panel, woken (and past its first frame).
  MenuControler* OpenMenu() {
    engine::GameObject* root = nullptr;
    menu = Add<MenuControler>(root, "Menu");
    menu->gameModeConfig = &modeConfig;
    menu->appUrl = "https://store.example/details?id=";
    menu->fbUrl = "https://social.example/tempest";
    for (auto [button, name] : {std::pair{&menu->vsButton, "Versus"}, {&menu->trainingButton, "Training"},
                                {&menu->tutorialBtn, "Tutorial"}, {&menu->rateButton, "Rate"}, {&menu->fbButton, "Community"},
                                {&menu->spinBtn, "Spin"}, {&menu->quitButton, "Quit"}, {&menu->rewardVideoBtn, "Video"}})
      *button = Add<engine::Button>(root, name, root);
    for (auto [panel, name] : {std::pair{&menu->dailyRewardPanel, "Calendar"}, {&menu->spinPanel, "Wheel"},
                               {&menu->tutorialIndicator, "NewBadge"}}) {
      auto object = std::make_unique<engine::GameObject>(name);
      object->SetActive(false);
      *panel = object.get();
      root->AddChild(std::move(object));
    }
    Wake(root);
    Frames(1);
    return menu;
  }

  // The pop-up that outlives the menu, with its OK button.
  ConfirmPopup* OpenPopup() {
    engine::GameObject* root = nullptr;
    ConfirmPopup* popup = Add<ConfirmPopup>(root, "ConfirmPopup");
    popup->okButton = Add<engine::Button>(root, "Ok", root);
    auto panel = std::make_unique<engine::GameObject>("Popup");
    panel->SetActive(false);
    popup->popupPanel = panel.get();
    root->AddChild(std::move(panel));
    Wake(root);
    return popup;
  }

  void StoreClaim(int year, int dayOfYear) {
    store->SetInt(store_keys::KEY_YEARD, year);
    store->SetInt(store_keys::KEY_DAY, dayOfYear);
  }

  GameModeConfig modeConfig;
  MenuControler* menu = nullptr;
};

TEST_F(MenuControlerTest, TheCalendarOpensUntilTodaysRewardIsClaimed) {
  struct Case {
    const char* what;
    int year, dayOfYear;  // the last claim; 0 for none
    bool opens;
  };
  // The fixture's clock reads the 24th of December 2026, day 358.
  const Case cases[] = {{"first start", 0, 0, true},       {"claimed today", 2026, 358, false},
                        {"claimed yesterday", 2026, 357, true}, {"claimed last year", 2025, 358, true},
                        {"clock set back", 2026, 359, false}};
  for (const Case& c : cases) {
    store->DeleteAll();
    if (c.year) StoreClaim(c.year, c.dayOfYear);
    EXPECT_EQ(MenuControler::IsFirstTimeShowReward(), c.year == 0) << c.what;
    OpenMenu();
    EXPECT_EQ(menu->dailyRewardPanel->activeSelf(), c.opens) << c.what;
    EXPECT_EQ(menu->currTime, (CalendarDate{2026, 358})) << c.what;
    world.Destroy(&menu->gameObject());
    Frames(1);
  }
}

TEST_F(MenuControlerTest, TheReviewComesOnceAfterAMatchOfThisRunReachesAThreshold) {
  world.DontDestroyOnLoad(&AddAndStep<InAppReviewHelper>("ReviewLauncher")->gameObject());
  store->SetInt(store_keys::PREFS_NUM_GAME_PLAYED, 8);
  OpenMenu();  // the app has just started: no match finished in this run
  EXPECT_EQ(GameServices::ReviewStandIn().requests, 0);
  world.Destroy(&menu->gameObject());
  Frames(1);

  DataSaveLoadManager::numPlayThisTurn = 1;
  OpenMenu();
  Frames(2);  // the store answers on later frames
  EXPECT_EQ(GameServices::ReviewStandIn().requests, 1);
  EXPECT_EQ(GameServices::ReviewStandIn().launched.size(), 1u);
  EXPECT_GE(store->GetInt(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW), 1);
  world.Destroy(&menu->gameObject());
  Frames(1);

  OpenMenu();  // the next visit: that threshold has been prompted
  EXPECT_EQ(GameServices::ReviewStandIn().requests, 1);
}

TEST_F(MenuControlerTest, TheFirstFrameStartsTimeAdvertisingAndTheTutorialMarker) {
  world.time().timeScale = 0.0f;  // as a fight's game over leaves it
  OpenMenu();
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(GameServices::AdStandIn().initializations, 1);
  EXPECT_EQ(menu->appUrl, std::string("https://store.example/details?id=") + kApplicationIdentifier);
  EXPECT_TRUE(menu->tutorialIndicator->activeSelf());

  menu->rateButton->Click();
  menu->fbButton->Click();
  EXPECT_EQ(GameServices::LinkStandIn().opened,
            (std::vector<std::string>{menu->appUrl, "https://social.example/tempest"}));
  menu->spinBtn->Click();
  EXPECT_TRUE(menu->spinPanel->activeSelf());
  EXPECT_EQ(sound->lastSound(), "clickSound");

  const int saves = store->saves;
  menu->tutorialBtn->Click();
  EXPECT_EQ(store->saves, saves + 1);
  Frames(1);
  EXPECT_EQ(store->GetInt(store_keys::KEY_HAS_PLAY_TUTORIAL), 1);
  EXPECT_EQ(ActiveScene(), SceneName::TutorialScene);
}

TEST_F(MenuControlerTest, VersusAndTrainingChooseTheModeAndOpenTheSelectionScreen) {
  for (auto [button, mode] : {std::pair{&MenuControler::vsButton, GameMode::SOLO}, {&MenuControler::trainingButton, GameMode::TRAINING}}) {
    modeConfig.gameMode = GameMode::TEAM;
    OpenMenu();
    const int sounds = sound->soundCount();
    (menu->*button)->Click();
    EXPECT_EQ(modeConfig.gameMode, mode);
    Frames(4);  // loaded over frames
    EXPECT_EQ(ActiveScene(), SceneName::selectCharScene);
    EXPECT_FALSE(MenuControler::instance) << "the menu went with its scene";
    EXPECT_EQ(sound->soundCount(), sounds) << "no click on the way to the selection screen";
  }
}

TEST_F(MenuControlerTest, QuitEndsTheRun) {
  OpenMenu();
  EXPECT_FALSE(world.quitRequested());
  menu->quitButton->Click();
  EXPECT_TRUE(world.quitRequested());
}

// The pop-up outlives every menu: each menu subscribes once however often the video button is
// pressed, and lets go when it is destroyed, so OK never reaches a menu that is gone.
TEST_F(MenuControlerTest, TheConfirmPopupHearsEachMenuOnceAndNeverAfterItIsGone) {
  ConfirmPopup* popup = OpenPopup();
  Frames(1);
  OpenMenu();
  menu->RewardVideoBtnClick();
  menu->RewardVideoBtnClick();
  EXPECT_FALSE(menu->rewardVideoBtn->gameObject().activeSelf());
  EXPECT_TRUE(popup->popupPanel->activeSelf());
  EXPECT_EQ(popup->onOkBtnClick.count(), 1u);
  popup->okButton->Click();
  EXPECT_FALSE(popup->popupPanel->activeSelf());

  world.Destroy(&menu->gameObject());
  Frames(1);
  EXPECT_EQ(popup->onOkBtnClick.count(), 0u);
  popup->ShowPopupPanel();
  popup->okButton->Click();  // nobody listens: the pop-up stays open
  EXPECT_TRUE(popup->popupPanel->activeSelf());

  OpenMenu();  // the next visit subscribes afresh
  menu->RewardVideoBtnClick();
  EXPECT_EQ(popup->onOkBtnClick.count(), 1u);
}

TEST_F(MenuControlerTest, ALaterConfirmPopupRemovesItselfAndTheFirstSurvivesLoads) {
  ConfirmPopup* first = OpenPopup();
  OpenPopup();
  Frames(1);
  EXPECT_EQ(ConfirmPopup::Instance.get(), first);
  std::vector<ConfirmPopup*> popups;
  world.FindObjectsOfType(popups);
  EXPECT_EQ(popups.size(), 1u);
  world.scenes().LoadScene(SceneName::menuScene);
  EXPECT_EQ(ConfirmPopup::Instance.get(), first);
}

}  // namespace
}  // namespace tempest::game
