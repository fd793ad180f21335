// DataScript: the free indexes and the prices on its first frame, and an index the price list
// lacks (or a price list that is missing) never read past the list.
#include "game/store/data_script.h"

#include <gtest/gtest.h>

#include "game/store/char_price_info.h"
#include "game/store/store_keys.h"
#include "tests/engine/storage/scratch_dir.h"
#include "tests/game/store/store_fixture.h"

namespace tempest::game {
namespace {

using DataScriptTest = testing::StoreTest;

TEST_F(DataScriptTest, TheFirstFrameUnlocksTheFreeIndexesAndReadsTheShippedPrices) {
  DataScript* script = AddAndStep<DataScript>("Data");
  EXPECT_EQ(DataScript::Instance.get(), script);
  for (int i = 0; i < DataScript::kFreeCharacters; ++i) EXPECT_EQ(store->GetInt(store_keys::CharacterKey(i)), 1);
  // The free indexes are stored together in one save.
  EXPECT_EQ(store->saves, 1);
  // Index 6 is used below, so the shipped list must hold at least seven prices.
  ASSERT_GE(script->charPriceInfo.size(), 7u);
  EXPECT_EQ(script->GetCharPrice(1), 500);
  EXPECT_TRUE(script->HasUnlockChar(4));
  EXPECT_FALSE(script->HasUnlockChar(6));
  EXPECT_TRUE(script->UnlockChar(6));
  EXPECT_TRUE(script->HasUnlockChar(6));
  AddAndStep<DataScript>("Copy");
  EXPECT_EQ(world.Find("Copy"), nullptr);
}

TEST_F(DataScriptTest, AnIndexWithoutAPriceIsLockedAndLogged) {
  DataScript* script = AddAndStep<DataScript>("Data");
  // Two prices, so 0 and 1 are the valid indexes.
  script->charPriceInfo = {0, 300};
  struct Case {
    int index;
    bool unlocked;
  };
  // Removes the unlocks stored on the first frame, so the answers below rest on the prices alone:
  // a price of 0 counts as unlocked and 300 does not.
  store->DeleteAll();
  // Index 2 is one past the end; -1 and 1 << 30 are far outside. Each must be refused before the
  // list is read.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{-1, false}, Case{1 << 30, false}})
    EXPECT_EQ(script->HasUnlockChar(c.index), c.unlocked) << c.index;
  // The result is empty when there is no price, which callers can tell from a price of 0.
  EXPECT_FALSE(script->GetCharPrice(2));
  EXPECT_TRUE(engine::LogRing::Contains("No price for character index -1"));
  script->isUnlockAll = true;
  EXPECT_TRUE(script->HasUnlockChar(2));
}

TEST_F(DataScriptTest, AMissingOrBrokenPriceListGivesNoRecord) {
  engine::testing::ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "resources");
  engine::testing::WriteFile(dir.File("resources/charpriceinfo.xml"), "<PriceInfo><characters><price>12");
  // Must be set before the loads and before the script's first frame, since the price list is
  // looked up under this folder.
  engine::testing::ScopedEnv assets("TEMPEST_ASSETS_DIR", dir.Path().string());
  EXPECT_FALSE(CharPriceInfo::Load(CharPriceInfo::kResourceName));
  // A file that does not exist gives the same empty result as the one cut off in the middle.
  EXPECT_FALSE(CharPriceInfo::Load("nothing_here"));
  DataScript* script = AddAndStep<DataScript>("Data");
  EXPECT_TRUE(script->charPriceInfo.empty());
  EXPECT_TRUE(engine::LogRing::Contains("No character prices"));
  EXPECT_FALSE(script->HasUnlockChar(5));
  // Index 0 is open without any price, because the first frame stores the free unlocks even when
  // the list fails to load.
  EXPECT_TRUE(script->HasUnlockChar(0));
}

}  // namespace
}  // namespace tempest::game
