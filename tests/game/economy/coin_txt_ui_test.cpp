// The coin label: it shows the stored balance from its wake, even before any coin controller
// exists, and follows the controller's changes from the frame that finds one.
#include "game/economy/coin_txt_ui.h"

#include <gtest/gtest.h>

#include "game/store/coin_controller.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

class CoinTxtUITest : public testing::EconomyTest {};

TEST_F(CoinTxtUITest, ALabelWokenBeforeTheControllerShowsAndFollowsTheBalance) {
  store->SetInt(store_keys::KEY_COIN, 70);
  engine::GameObject* root = nullptr;
  CoinTxtUI* label = Add<CoinTxtUI>(root, "CoinLabel");
  label->coinTxt = Add<engine::Text>(root, "Text", root);
  Wake(root);
  EXPECT_EQ(label->coinTxt->text(), "70");
  Frames(1);
  CoinController* coins = world.CreateObject("CoinController")->AddComponent<CoinController>();
  Frames(1);
  coins->AddCoin(500);
  EXPECT_EQ(label->coinTxt->text(), "570");
  world.Destroy(&label->gameObject());
  Frames(1);
  coins->AddCoin(5);  // the destroyed label is no longer told
  EXPECT_EQ(CoinController::GetCurrentCoin(), 575);
}

}  // namespace
}  // namespace tempest::game
