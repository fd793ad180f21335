// The small pieces of the menus: OK closes its pop-up, the exit pop-up quits or closes.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/menu/exit_pop_up.h"
#include "game/menu/ok_button.h"
#include "tests/game/menu/menu_fixture.h"

namespace tempest::game {
namespace {

// Builds each pop-up by hand in the menu fixture's world, wakes it, clicks its buttons and checks
// the object's active state, the last sound or the world's quit request.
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
  // The Ref is taken before the click so that it can still be tested once the object is gone,
  // which the raw root pointer could not.
  const engine::Ref<engine::GameObject> popup(root);
  exit->noButton->Click();
  Frames(1);
  EXPECT_FALSE(popup) << "No destroys the pop-up";
  EXPECT_FALSE(world.quitRequested());

  // Starts from a null root again, so the second pop-up gets its own object tree.
  root = nullptr;
  exit = Add<ExitPopUp>(root, "ExitPopUp");
  exit->yesButton = Add<engine::Button>(root, "Yes", root);
  Wake(root);
  exit->yesButton->Click();
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
}  // namespace tempest::game
