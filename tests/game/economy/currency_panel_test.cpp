// The wallet's counters: a payout is stored the moment it is made, whatever the time scale, and
// the counters count up to it in real time; two payouts add up; nothing is lost with the panel.
#include "game/economy/currency_panel.h"

#include <gtest/gtest.h>

#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

class CurrencyPanelTest : public testing::EconomyTest {
 protected:
  CurrencyPanelTest() {
    engine::GameObject* root = nullptr;
    panel = Add<CurrencyPanel>(root, "Currency");
    panel->playerData = &wallet;
    panel->txtCoin = Add<engine::Text>(root, "Coins", root);
    panel->txtDiamon = Add<engine::Text>(root, "Diamonds", root);
    panel->txtStamina = Add<engine::Text>(root, "Stamina", root);
    panel->delayBetweenAddCoin = 0.05f;
    Wake(root);
    Frames(1);
  }
  std::string Shown(const engine::Ref<engine::Text>& t) const { return t->text(); }

  CurrencyPanel* panel = nullptr;
};

TEST_F(CurrencyPanelTest, APayoutAtTimeScaleZeroIsStoredAtOnceAndCountsInRealTime) {
  world.time().timeScale = 0.0f;  // the match is over
  const int savesBefore = store->saves;
  EXPECT_TRUE(panel->AddData(150, 3));
  EXPECT_EQ(wallet.Coin(), 150);
  EXPECT_EQ(wallet.Diamon(), 3);
  EXPECT_EQ(store->saves, savesBefore + 1);  // coins and diamonds in one save
  EXPECT_EQ(StoredCoins(), 150);
  EXPECT_EQ(StoredDiamonds(), 3);
  EXPECT_LT(panel->shownCoin(), 150);  // the counter starts from what it showed
  Frames(3);
  EXPECT_GT(panel->shownCoin(), 0);
  EXPECT_LT(panel->shownCoin(), 150);
  Frames(120);
  EXPECT_EQ(Shown(panel->txtCoin), "150");
  EXPECT_EQ(Shown(panel->txtDiamon), "3");
}

TEST_F(CurrencyPanelTest, TwoPayoutsDuringACountBothStay) {
  panel->AddData(100, 0);
  Frames(2);
  panel->AddData(40, 0);
  EXPECT_EQ(wallet.Coin(), 140);
  EXPECT_EQ(StoredCoins(), 140);
  Frames(120);
  EXPECT_EQ(Shown(panel->txtCoin), "140");
}

TEST_F(CurrencyPanelTest, OnlyPositiveAmountsArePaid) {
  const int savesBefore = store->saves;
  EXPECT_FALSE(panel->AddData(-3, 0));
  EXPECT_FALSE(panel->AddData(0, 0));
  EXPECT_EQ(store->saves, savesBefore);
  EXPECT_TRUE(panel->AddData(0, 5));
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_EQ(wallet.Diamon(), 5);
}

TEST_F(CurrencyPanelTest, ThePanelGoneMidCountLeavesThePayoutStored) {
  panel->AddData(500, 0);
  Frames(2);
  world.Destroy(&panel->gameObject());
  Frames(2);
  EXPECT_EQ(wallet.Coin(), 500);
  EXPECT_EQ(StoredCoins(), 500);
  wallet.SetCoin(7);  // the wallet's change callback reaches no destroyed panel
}

TEST_F(CurrencyPanelTest, APayoutWithoutItsPanelGoesStraightIntoTheWallet) {
  const engine::Ref<CurrencyPanel> gone;
  EXPECT_TRUE(CurrencyPanel::Pay(gone, &wallet, 30, 2));
  EXPECT_EQ(StoredCoins(), 30);
  EXPECT_EQ(StoredDiamonds(), 2);
  EXPECT_FALSE(CurrencyPanel::Pay(gone, nullptr, 30, 2));
}

TEST_F(CurrencyPanelTest, AFailedSaveIsReported) {
  store->failSaves = true;
  EXPECT_FALSE(panel->AddData(10, 0));
  EXPECT_EQ(wallet.Coin(), 10);  // kept, and stored by the next save that works
}

}  // namespace
}  // namespace tempest::game
