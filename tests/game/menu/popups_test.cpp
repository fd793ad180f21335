// The small pieces of the menus: OK closes its pop-up, the exit pop-up quits or closes, and the
// tutorial's stand-in goes back to the scene at build position 0.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/menu/exit_pop_up.h"
#include "game/menu/ok_button.h"
#include "game/menu/tutorial_placeholder.h"
#include "tests/game/menu/menu_fixture.h"

namespace tempest::game {
namespace {

class PopupsTest : public testing::MenuTest {};

TEST_F(PopupsTest, OkClosesThePopupItSitsIn) {
  engine::GameObject* popup = nullptr;
  Add<engine::Image>(popup, "Popup");
  OKButton* ok = Add<OKButton>(popup, "Ok", popup);
  Wake(popup);
  ok->Click();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(sound->lastSound(), "clickSound");
}

TEST_F(PopupsTest, TheExitPopupQuitsOnYesAndClosesItselfOnNo) {
  engine::GameObject* root = nullptr;
  ExitPopUp* exit = Add<ExitPopUp>(root, "ExitPopUp");
  exit->yesButton = Add<engine::Button>(root, "Yes", root);
  exit->noButton = Add<engine::Button>(root, "No", root);
  Wake(root);
  const engine::Ref<engine::GameObject> popup(root);
  exit->noButton->Click();
  Frames(1);
  EXPECT_FALSE(popup) << "No destroys the pop-up";
  EXPECT_FALSE(world.quitRequested());

  root = nullptr;
  exit = Add<ExitPopUp>(root, "ExitPopUp");
  exit->yesButton = Add<engine::Button>(root, "Yes", root);
  Wake(root);
  exit->yesButton->Click();
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(PopupsTest, TheTutorialStandInReturnsToTheFirstSceneOfTheBuild) {
  engine::GameObject* root = nullptr;
  TutorialPlaceholder* tutorial = Add<TutorialPlaceholder>(root, "Tutorial");
  tutorial->backButton = Add<engine::Button>(root, "Back", root);
  Wake(root);
  Frames(1);
  tutorial->backButton->Click();
  Frames(1);
  EXPECT_EQ(ActiveScene(), SceneName::menuScene);
}

}  // namespace
}  // namespace tempest::game
