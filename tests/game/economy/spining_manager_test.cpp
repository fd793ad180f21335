// The prize wheel: a bought spin is charged and stored before the wheel turns, the buttons rest
// while it turns, every resting angle pays one segment of any kind, closing the panel plays the
// spin out, and a wheel with no segments or durations does no harm.
#include "game/economy/spining_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "game/support/debug_tools.h"
#include "game/economy/reward_credit.h"
#include "game/economy/wheel_segments.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

// Each test builds a new wheel with Build, sets the balance with Pay, and drives a spin by button
// clicks, direct calls or frame steps. It then compares the wallet in memory with the JSON held by
// the counting store, so a prize that was credited but not saved shows up as a mismatch. The wheel
// keeps pointers to the fixture's wallet, segments and characters, so the panel has to be
// destroyed while those members still exist.
class SpiningManagerTest : public testing::EconomyTest {
 protected:
  // The kinds repeat but the amounts within a kind differ, so a wallet that started empty shows
  // which segment paid: 200 coins can only be segment 4, 5 diamonds only segment 5. Segment 3 has
  // the value 0 because its prize is the character.
  SpiningManagerTest() {
    vaskra.name = "Vaskra";
    characters.listCharacter.push_back(&vaskra);
    const std::pair<RewardType, int> kinds[] = {{RewardType::COIN, 50},   {RewardType::DIAMON, 2},  {RewardType::STAMINA, 5},
                                                {RewardType::CHARACTER, 0}, {RewardType::COIN, 200}, {RewardType::DIAMON, 5},
                                                {RewardType::COIN, 500},  {RewardType::COIN, 1000}};
    for (std::size_t i = 0; i < 8; ++i) {
      segments[i].rewardType = kinds[i].first;
      segments[i].rewardValue = kinds[i].second;
    }
  }

  // The tree is assembled detached and woken only after every field is set, so the components wake
  // with their full configuration. Each call replaces wheel and panel, and the destructor destroys
  // just the latest panel, so a test that builds twice must destroy the first one itself.
  SpiningManager* Build(int section = 8, std::vector<float> durations = {2.0f}) {
    engine::GameObject* root = nullptr;
    Add<engine::Image>(root, "SpinPanel");
    engine::GameObject* wheelObject = nullptr;
    wheel = Add<SpiningManager>(wheelObject, "Wheel");
    wheel->section = section;
    wheel->maxSpeed = 400.0f;
    wheel->spinCurve.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    wheel->timeSpins = std::move(durations);
    wheel->playerData = &wallet;
    wheel->listCharacterConfig = &characters;
    wheel->spinPrice = 100;
    wheel->spinPanel = root;
    panel = root;
    for (auto& s : segments) wheel->listRewardConfig.push_back(&s);
    // Add writes to its first argument only when no parent is given. These three calls pass one,
    // so wheelObject still points to the wheel when root takes ownership of it below.
    wheel->coinSpinButton = Add<engine::Button>(wheelObject, "CoinSpin", wheelObject);
    wheel->videoSpinButton = Add<engine::Button>(wheelObject, "VideoSpin", wheelObject);
    wheel->closeButton = Add<engine::Button>(wheelObject, "Close", wheelObject);
    root->AddChild(std::unique_ptr<engine::GameObject>(wheelObject));
    Wake(root);
    Frames(1);
    return wheel;
  }
  // Sets the balance rather than adding to it, and saves at once so that StoredCoins has a
  // matching record to read even when the spin is refused.
  void Pay(int coins) {
    wallet.SetCoin(coins);
    RewardCredit::Save();
  }
  // Everything the wallet holds, a character counting one.
  int Wallet() const {
    // The bool adds 1 when the character is unlocked, so whichever segment pays, the sum of an
    // empty wallet rises by at least 1.
    return wallet.Coin() + wallet.Diamon() + wallet.Stamina() + wallet.listCharacterUnlocked.Contains("Vaskra");
  }

  // A wheel still turning settles its spin as it goes, reading the segments it pays: it goes
  // before them, not with the world after this fixture's members are gone.
  ~SpiningManagerTest() override {
    // The Ref reads null once its object is gone, so a panel already destroyed is not destroyed
    // twice. The frame afterwards carries the destruction out while the segments are still alive,
    // since a destructor's body runs before its members are destroyed.
    if (engine::GameObject* p = panel.get()) {
      world.Destroy(p);
      Frames(1);
    }
  }

  CharacterData vaskra;
  CharacterListConfig characters;
  SpinRewardConfig segments[8];
  SpiningManager* wheel = nullptr;
  engine::Ref<engine::GameObject> panel;
};

TEST_F(SpiningManagerTest, ABoughtSpinIsStoredBeforeTheWheelTurnsAndPaysWhereItRests) {
  Build();
  Pay(150);
  wheel->coinSpinButton->Click();
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_EQ(StoredCoins(), 50);  // a kill now loses no coins and gives no free spin
  EXPECT_FALSE(wheel->coinSpinButton->interactable());
  EXPECT_FALSE(wheel->videoSpinButton->interactable());
  wheel->coinSpinButton->Click();
  wheel->SpinWithCoins();
  EXPECT_EQ(wallet.Coin(), 50);  // pressing again charges nothing
  // 150 steps of 1/60 s make 2.5 s, enough to outlast the only duration on offer, 2 s.
  Frames(150);
  ASSERT_FALSE(wheel->isSpinning);
  EXPECT_TRUE(wheel->coinSpinButton->interactable());
  // The resting angle is not fixed in advance, so the expected segment is worked out from
  // finalAngle with the same function the wheel segment tests cover.
  const int paid = WheelSegments::At(static_cast<float>(wheel->finalAngle), 8);
  EXPECT_TRUE(engine::LogRing::Contains("Get " + std::to_string(segments[paid].rewardValue)));
  EXPECT_EQ(StoredWallet().at("coin").get<int>(), wallet.Coin());
  EXPECT_EQ(StoredWallet().at("diamon").get<int>(), wallet.Diamon());
}

// Checks both sides of the price of 100: 99 coins start nothing and stay stored, while exactly 100
// is enough and leaves 0.
TEST_F(SpiningManagerTest, TooFewCoinsOnlyClick) {
  Build();
  Pay(99);
  wheel->SpinWithCoins();
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_EQ(StoredCoins(), 99);
  Pay(100);
  wheel->SpinWithCoins();
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_EQ(StoredCoins(), 0);
}

TEST_F(SpiningManagerTest, EverySegmentPaysWhatItShowsAndEndsTheSpin) {
  Build();
  struct Paid {
    int coins, diamonds, stamina;
    bool vaskra;
  };
  // One row per segment, in the order of the fixture's kinds, holding the whole wallet expected
  // after that segment pays.
  const Paid paid[] = {{50, 0, 0, false},  {0, 2, 0, false}, {0, 0, 5, false},   {0, 0, 0, true},
                       {200, 0, 0, false}, {0, 5, 0, false}, {500, 0, 0, false}, {1000, 0, 0, false}};
  for (int i = 0; i < 8; ++i) {
    // Emptying the wallet each round lets the rows hold absolute amounts; without it the character
    // won at segment 3 would still be unlocked at segment 4.
    wallet.SetDefault();
    ASSERT_TRUE(wheel->Spin());
    // At the spin's end, resting in the middle of segment i.
    wheel->transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f * static_cast<float>(i) + 22.5f), glm::vec3(0, 0, 1)));
    // With the time already at its end, Settle has no turning left to play and pays at the angle
    // just set. For segment 3 that is 3 * 45 + 22.5 = 157.5 degrees, far from either edge, so
    // rounding cannot move it to a neighbour.
    wheel->currTime = wheel->spinTime;
    // Counted after Spin, so the one save expected below is the one made by settling.
    const int savesBefore = store->saves;
    wheel->Settle();
    EXPECT_FALSE(wheel->isSpinning) << i;
    EXPECT_EQ(store->saves, savesBefore + 1) << i;
    EXPECT_EQ(wallet.Coin(), paid[i].coins) << i;
    EXPECT_EQ(wallet.Diamon(), paid[i].diamonds) << i;
    EXPECT_EQ(wallet.Stamina(), paid[i].stamina) << i;
    EXPECT_EQ(wallet.listCharacterUnlocked.Contains("Vaskra"), paid[i].vaskra) << i;
  }
}

TEST_F(SpiningManagerTest, ClosingThePanelMidSpinPlaysItOutAndPaysOnce) {
  Build();
  // The exact price leaves the wallet at 0 during the spin, so whatever Wallet() finds after
  // closing is the prize.
  Pay(100);
  wheel->SpinWithCoins();
  Frames(10);
  wheel->closeButton->Click();
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_FALSE(wheel->spinPanel->activeSelf());
  const int afterClose = Wallet();
  EXPECT_GT(afterClose, 0);
  EXPECT_TRUE(engine::LogRing::Contains("Get "));
  EXPECT_EQ(StoredWallet().at("coin").get<int>(), wallet.Coin());
  EXPECT_EQ(StoredWallet().at("diamon").get<int>(), wallet.Diamon());
  EXPECT_EQ(StoredWallet().at("stamina").get<int>(), wallet.Stamina());
  wheel->spinPanel->SetActive(true);
  // 200 frames are about 3.3 s, longer than a whole spin, so a spin that survived the closing
  // would have time to pay again.
  Frames(200);
  EXPECT_EQ(Wallet(), afterClose);
}

TEST_F(SpiningManagerTest, AVideoSpinIsFreeAndAFailedOneGivesTheButtonsBack) {
  Build();
  RecordingAdService& ads = GameServices::AdStandIn();
  ads.rewardedAnswer = RewardedVideoResult::Declined;
  wheel->videoSpinButton->Click();
  EXPECT_FALSE(wheel->coinSpinButton->interactable());  // one video at a time
  Frames(2);
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_TRUE(wheel->coinSpinButton->interactable());
  ads.rewardedAnswer = RewardedVideoResult::Earned;
  wheel->videoSpinButton->Click();
  Frames(2);
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_EQ(wallet.Coin(), 0);
}

TEST_F(SpiningManagerTest, AWheelWithoutSegmentsOrDurationsDoesNoHarm) {
  Build(0);
  Pay(500);
  wheel->SpinWithCoins();
  EXPECT_FALSE(wheel->isSpinning);
  EXPECT_EQ(StoredCoins(), 500);  // nothing charged for a spin that cannot be
  // The second Build overwrites wheel and panel, so the first panel has to go here, while the
  // fixture can still reach it.
  world.Destroy(wheel->spinPanel.get());
  Frames(1);
  Build(8, {});
  EXPECT_TRUE(wheel->Spin());
  EXPECT_EQ(wheel->spinTime, SpiningManager::kFallbackSpinSeconds);
  // 300 frames are 5 s, which must stay longer than kFallbackSpinSeconds for the wheel to be at
  // rest below.
  Frames(300);
  EXPECT_FALSE(wheel->isSpinning);
}

TEST_F(SpiningManagerTest, FewerDurationsThanEightAreAllThatIsPicked) {
  Build(8, {1.5f, 2.5f});
  for (int i = 0; i < 20; ++i) {
    wheel->Spin();
    EXPECT_TRUE(wheel->spinTime == 1.5f || wheel->spinTime == 2.5f) << wheel->spinTime;
    // Ends this spin so that the next round can start a new one and pick a duration again.
    wheel->Settle();
  }
}

TEST_F(SpiningManagerTest, TheTestKeyIsAbsentFromAPlayersBuild) {
  if (kDebugTools) GTEST_SKIP() << "a debug build answers the test key";
  world.AddSystem<engine::InputSystem>();
  Build();
  wheel->Spin();
  Frames(30);
  world.GetSystem<engine::InputSystem>()->scripted()->PressKey(engine::Key::A);
  // With no speed left, the coming frame should not turn the wheel further, so a rotation put back
  // to identity by the key would still be visible in the last check.
  wheel->maxSpeed = 0.0f;
  wheel->currSpeed = 0.0f;
  Frames(1);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_NE(wheel->transform().localRotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace tempest::game
