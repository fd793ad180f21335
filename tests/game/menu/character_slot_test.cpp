// A fighter priced in videos is unlocked by one rewarded video watched to the end, stays locked
// when the video is closed early, and a second press while the video plays offers no second one.
#include "game/menu/character_slot.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

class VideoPricedSlot : public testing::EconomyTest {
 protected:
  VideoPricedSlot() {
    mystic.name = "Mystic";
    mystic.price = 1;
    mystic.priceType = PriceType::VIDEO;
  }
  CharacterSlot* Make() {
    engine::GameObject* root = nullptr;
    CharacterSlot* slot = Add<CharacterSlot>(root, "Cell");
    slot->lockOverlay = &Add<engine::Image>(root, "Lock", root)->gameObject();
    slot->selectedFrame = &Add<engine::Image>(root, "Selected", root)->gameObject();
    slot->priceTxt = Add<engine::Text>(root, "Price", root);
    slot->characterData = &mystic;
    Wake(root);
    slot->SetData();
    slot->onCharSelected.Add([this] { ++chosen; });
    return slot;
  }
  bool Unlocked() const { return wallet.listCharacterUnlocked.Contains("Mystic"); }

  CharacterData mystic;
  int chosen = 0;
};

TEST_F(VideoPricedSlot, OneWatchedVideoUnlocksItAndAClosedOneDoesNot) {
  RecordingAdService& ads = GameServices::AdStandIn();
  CharacterSlot* slot = Make();
  EXPECT_EQ(slot->priceTxt->text(), "WATCH");
  EXPECT_TRUE(slot->lockOverlay->activeSelf());

  ads.rewardedAnswer = RewardedVideoResult::Declined;
  slot->Click();
  slot->Click();  // pressed again while the video plays
  Frames(3);
  EXPECT_EQ(ads.rewardedVideos.size(), 1u);
  EXPECT_FALSE(Unlocked());
  EXPECT_TRUE(slot->lockOverlay->activeSelf());
  EXPECT_EQ(chosen, 0);

  ads.rewardedAnswer = RewardedVideoResult::Earned;
  const int coins = wallet.Coin();
  slot->Click();
  Frames(3);
  EXPECT_EQ(ads.rewardedVideos.size(), 2u);
  EXPECT_TRUE(Unlocked());
  EXPECT_NE(store->GetString(store_keys::KEY_CHAR_UNLOCKED).find("Mystic"), std::string::npos);
  EXPECT_EQ(wallet.Coin(), coins);
  EXPECT_FALSE(slot->lockOverlay->activeSelf());
  EXPECT_TRUE(slot->selectedFrame->activeSelf());
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace tempest::game
