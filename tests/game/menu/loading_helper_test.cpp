// The loading overlay: Play shows it, loads the fight scene on top of the selection scene, fills
// its bar with the load's progress and hides only after the minimum time; a second Play while
// loading is ignored, and the overlay survives every scene change.
#include "game/menu/loading_helper.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/menu/menu_fixture.h"

namespace tempest::game {
namespace {

class LoadingHelperTest : public testing::MenuTest {
 protected:
  LoadingHelperTest() {
    player.displayName = "Tarvo the Gale";
    enemy.displayName = "Semrik";
    world.scenes().LoadScene(SceneName::selectCharScene);
    overlay = Open();
  }

  LoadingHelper* Open() {
    engine::GameObject* root = nullptr;
    LoadingHelper* helper = Add<LoadingHelper>(root, "LoadingOverlay");
    helper->selectedPlayer = &player;
    helper->selectedEnemy = &enemy;
    helper->playerNameTxt = Add<engine::Text>(root, "PlayerName", root);
    helper->enemyNameTxt = Add<engine::Text>(root, "EnemyName", root);
    helper->progressBar = Add<engine::Image>(root, "Fill", root);
    auto panel = std::make_unique<engine::GameObject>("Panel");
    panel->SetActive(false);
    helper->loadingPanel = panel.get();
    root->AddChild(std::move(panel));
    Wake(root);
    return helper;
  }

  // Steps until the overlay is done loading; the seconds of game time it took.
  float RunLoad() {
    float seconds = 0.0f;
    float lastProgress = 0.0f;
    for (int i = 0; i < 600 && overlay->isLoading(); ++i) {
      Frames(1);
      seconds += 1.0f / 60.0f;
      EXPECT_GE(overlay->progress(), lastProgress) << "the bar never goes back";
      lastProgress = overlay->progress();
      EXPECT_FLOAT_EQ(overlay->progressBar->fillAmount, overlay->progress());
    }
    return seconds;
  }

  CharacterData player, enemy;
  LoadingHelper* overlay = nullptr;
};

TEST_F(LoadingHelperTest, PlayLoadsTheFightOverTheSelectionSceneAndHidesAfterTheMinimumTime) {
  overlay->Play();
  EXPECT_TRUE(LoadingHelper::IsLoading());
  Frames(2);
  EXPECT_TRUE(overlay->loadingPanel->activeSelf());
  EXPECT_EQ(overlay->playerNameTxt->text(), "Tarvo the Gale");
  EXPECT_EQ(overlay->enemyNameTxt->text(), "Semrik");
  EXPECT_EQ(sound->lastSound(), "clickSound");
  Frames(60);  // past the half second before the load
  EXPECT_TRUE(Loaded(SceneName::GameScene));
  EXPECT_TRUE(Loaded(SceneName::selectCharScene)) << "the fight wakes while the selection screen is open";
  EXPECT_LT(overlay->progress(), 1.0f) << "the scene is in at once, but the bar follows the minimum time";
  const float seconds = 62.0f / 60.0f + RunLoad();
  EXPECT_GE(seconds, LoadingHelper::kShowDelay + LoadingHelper::kMinLoadingTime);
  EXPECT_LT(seconds, LoadingHelper::kShowDelay + LoadingHelper::kMinLoadingTime + 0.2f);
  EXPECT_FALSE(LoadingHelper::IsLoading());
  EXPECT_FLOAT_EQ(overlay->progress(), 1.0f);
  EXPECT_FALSE(overlay->loadingPanel->activeSelf());
  Frames(1);
  EXPECT_FALSE(Loaded(SceneName::selectCharScene));
  EXPECT_EQ(loads[SceneName::GameScene], 1);
}

// A double tap on Start used to load the fight twice.
TEST_F(LoadingHelperTest, APlayWhileLoadingIsIgnored) {
  overlay->Play();
  Frames(40);
  overlay->Play();
  const float seconds = 40.0f / 60.0f + RunLoad();
  EXPECT_LT(seconds, LoadingHelper::kShowDelay + LoadingHelper::kMinLoadingTime + 0.2f) << "the load did not start over";
  Frames(2);
  EXPECT_EQ(loads[SceneName::GameScene], 1);
  overlay->Play();
  EXPECT_TRUE(overlay->isLoading()) << "a later fight loads again";
}

TEST_F(LoadingHelperTest, TheOverlayStaysThroughTimeStoppedAndSceneChanges) {
  world.time().timeScale = 0.0f;  // a fight's game over leaves time stopped
  overlay->Play();
  RunLoad();
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(loads[SceneName::GameScene], 1);
  world.scenes().LoadScene(SceneName::menuScene);
  EXPECT_EQ(LoadingHelper::Instance.get(), overlay);
  Open();  // the menu's own copy, on a later visit
  Frames(1);
  std::vector<LoadingHelper*> overlays;
  world.FindObjectsOfType(overlays);
  EXPECT_EQ(overlays.size(), 1u);
  EXPECT_EQ(LoadingHelper::Instance.get(), overlay);
}

}  // namespace
}  // namespace tempest::game
