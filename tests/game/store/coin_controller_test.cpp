// The coin controller: one per run, its key made on the first frame, each change saved at once
// and held to the 32-bit range, and a save that fails said so.
#include "game/store/coin_controller.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/store/store_keys.h"
#include "tests/game/store/store_fixture.h"

namespace tempest::game {
namespace {

using CoinControllerTest = testing::StoreTest;

TEST_F(CoinControllerTest, TheFirstControllerStaysAndMakesItsKey) {
  CoinController* first = AddAndStep<CoinController>("Coins");
  EXPECT_EQ(CoinController::instance.get(), first);
  EXPECT_TRUE(store->HasKey(store_keys::KEY_COIN));
  EXPECT_EQ(store->saves, 1);
  // The second controller finds the instance taken and its whole object is removed, while the
  // first stays registered.
  AddAndStep<CoinController>("MoreCoins");
  EXPECT_EQ(world.Find("MoreCoins"), nullptr);
  EXPECT_EQ(CoinController::instance.get(), first);
  world.Destroy(&first->gameObject());
  // The step lets the destruction take effect; after it the shared reference reads as empty and
  // does not dangle.
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(CoinController::instance);
}

TEST_F(CoinControllerTest, EachChangeIsSavedAtOnceThenAnnounced) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  CoinController* coins = AddAndStep<CoinController>("Coins");
  int changes = 0;
  // No save count can be -1, so a listener that was not called would fail the comparison.
  int savesSeenByListener = -1;
  const Callback::Token token = coins->RegisterDelegate([&] {
    ++changes;
    savesSeenByListener = store->saves;
  });
  struct Case {
    std::int32_t before;
    bool add;
    std::int32_t amount;
    std::int32_t after;
  };
  // A balance may go below zero: 100 - 300 gives -200. Past the 32-bit range it stops at the end:
  // kMax - 5 + 10 gives kMax. The last case takes kMin away from kMax; -kMin does not fit in 32
  // bits, so the sum needs a wider type before it is clamped.
  for (const Case c : {Case{0, true, 500, 500}, Case{500, false, 200, 300}, Case{100, false, 300, -200},
                       Case{kMax - 5, true, 10, kMax}, Case{kMin + 5, false, 10, kMin}, Case{kMax, false, kMin, kMax}}) {
    // Written straight to the store, which neither saves nor calls the listener, so the count of
    // changes stays at one per case.
    store->SetInt(store_keys::KEY_COIN, c.before);
    EXPECT_TRUE(c.add ? coins->AddCoin(c.amount) : coins->UseCoin(c.amount));
    EXPECT_EQ(CoinController::GetCurrentCoin(), c.after) << c.before << (c.add ? " + " : " - ") << c.amount;
    EXPECT_EQ(savesSeenByListener, store->saves) << "stored before the listeners hear";
  }
  EXPECT_EQ(changes, 6);
  coins->UnRegisterDelegate(token);
  store->failSaves = true;
  EXPECT_FALSE(coins->AddCoin(1));
  EXPECT_TRUE(engine::LogRing::Contains("Could not store the coin balance"));
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(CoinController::GetRewardCoin(CoinController::RewardCoinMode::SOLO), 100);
  EXPECT_EQ(CoinController::GetRewardCoin(CoinController::RewardCoinMode::TEAM), 200);
  // A mode outside the enum earns nothing.
  EXPECT_EQ(CoinController::GetRewardCoin(static_cast<CoinController::RewardCoinMode>(7)), 0);
}

}  // namespace
}  // namespace tempest::game
