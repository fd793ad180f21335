// The persistence manager: a first run's defaults, what wake loads (and what it does with
// values it cannot read), each save, the review prompt's thresholds and delete-all.
#include "game/store/data_save_load_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/content/json_record.h"
#include "game/store/store_keys.h"
#include "tests/game/store/store_fixture.h"

namespace tempest::game {
namespace {

using testing::StoreTest;
using Keys = std::vector<std::string>;

// The stored text of a new player's list, compared character for character. The spelling of the
// key, the order of the names and the lack of spaces all count, so a change to any of them changes
// the saved format.
constexpr const char* kDefaultList = R"({"listCharacterUnlockd":["Tarvo","Semrik","Ormund","Bruzek","Quillan"]})";

using DataSaveLoadManagerTest = StoreTest;

TEST_F(DataSaveLoadManagerTest, AFirstRunStoresTheDefaultsInOneSaveAndLoadsThem) {
  // The wallet outlives a run of the manager, so a first run has to overwrite it: 70 must read 0
  // afterwards.
  wallet.SetCoin(70);  // whatever the asset held before
  AddManager();
  // All the default keys go out in one save, so an interrupted first run cannot leave the
  // initialized mark stored by a save of its own without the rest.
  EXPECT_EQ(store->saves, 1);
  EXPECT_EQ(store->GetInt(store_keys::KEY_INITIALIZE), 1);
  EXPECT_EQ(store->GetInt(store_keys::KEY_SOUND), 1);
  EXPECT_EQ(store->GetInt(store_keys::KEY_MUSIC), 1);
  EXPECT_EQ(store->GetInt(store_keys::KEY_DAY_REWARD), 1);
  EXPECT_EQ(store->GetString(store_keys::KEY_BOT_LEVEL), "EASY");
  EXPECT_TRUE(store->HasKey(store_keys::PREFS_NUM_GAME_PLAYED));
  EXPECT_TRUE(store->HasKey(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW));
  // The unlocked list is stored twice, once inside the wallet's record and once under its own key.
  EXPECT_EQ(store->GetString(store_keys::KEY_PLAYER_DATA),
            std::string(R"({"coin":0,"diamon":0,"stamina":0,"listCharacterUnlocked":)") + kDefaultList + "}");
  EXPECT_EQ(store->GetString(store_keys::KEY_CHAR_UNLOCKED), kDefaultList);
  EXPECT_TRUE(settings.isSoundOn);
  EXPECT_TRUE(settings.isBGMOn);
  EXPECT_EQ(settings.botLevel, BotLevel::EASY);
  EXPECT_EQ(day.value, 1);
  EXPECT_EQ(wallet.Coin(), 0);
}

TEST_F(DataSaveLoadManagerTest, WakeLoadsTheStoredSettingsAndAnUnknownLevelPlaysEasy) {
  struct Case {
    const char* level;
    std::int32_t sound;
    BotLevel expected;
    bool soundOn;
  };
  // Level names are read without regard to case, so "hard" gives HARD. Sound is on for exactly 1:
  // a stored 2 reads as off, as 0 does.
  for (const Case c : {Case{"hard", 1, BotLevel::HARD, true}, Case{"NORMAL", 0, BotLevel::NORMAL, false},
                       Case{"Legendary", 2, BotLevel::EASY, false}, Case{"", 1, BotLevel::EASY, true}}) {
    SCOPED_TRACE(c.level);
    // Each case starts from an empty store, so no key of the case before can answer for one that
    // is missing here.
    store->DeleteAll();
    store->SetInt(store_keys::KEY_INITIALIZE, 1);
    store->SetString(store_keys::KEY_BOT_LEVEL, c.level);
    store->SetInt(store_keys::KEY_SOUND, c.sound);
    store->SetInt(store_keys::KEY_DAY_REWARD, 4);
    store->SetString(store_keys::KEY_PLAYER_DATA, R"({"coin":120,"diamon":7,"stamina":3})");
    store->SetString(store_keys::KEY_CHAR_UNLOCKED, R"({"listCharacterUnlockd":["Tarvo","Vessa"]})");
    // Set to NORMAL so that an expected EASY must come from the load and not from a value left in
    // place.
    settings.botLevel = BotLevel::NORMAL;
    DataSaveLoadManager* manager = AddManager();
    EXPECT_EQ(settings.botLevel, c.expected);
    EXPECT_EQ(settings.isSoundOn, c.soundOn);
    EXPECT_TRUE(settings.isBGMOn) << "absent reads as on";
    // An unknown level stops nothing: the wallet, the day and the list load all the same.
    EXPECT_EQ(wallet.Coin(), 120);
    EXPECT_EQ(wallet.Diamon(), 7);
    EXPECT_EQ(wallet.Stamina(), 3);
    EXPECT_EQ(day.value, 4);
    EXPECT_EQ(wallet.listCharacterUnlocked.listCharacterUnlockd, (Keys{"Tarvo", "Vessa"}));
    EXPECT_TRUE(manager->IsUnlockCharacter("Vessa"));
    // Character names, unlike level names, are compared with regard to case.
    EXPECT_FALSE(manager->IsUnlockCharacter("vessa"));
    // The switch makes the question answer true for any name without adding to the list, so
    // switching it off again would lose nothing.
    manager->isUnlockAll = true;
    EXPECT_TRUE(manager->IsUnlockCharacter("vessa"));
    EXPECT_EQ(wallet.listCharacterUnlocked.listCharacterUnlockd.size(), 2u) << "the list stays as it is";
    // The manager is a singleton: it must be destroyed, and a step run, before the next case can
    // add one that loads.
    world.Destroy(&manager->gameObject());
    world.Step(1.0f / 60.0f);
  }
  EXPECT_TRUE(engine::LogRing::Contains("Stored \"Level\" is \"Legendary\", no bot level: playing EASY"));
}

TEST_F(DataSaveLoadManagerTest, UnreadableRecordsAreKeptAsideAndTheRestLoads) {
  struct Case {
    const char* playerData;
    const char* unlocked;
    std::int32_t coin;
    Keys list;
    bool playerDataKeptAside;
    bool listKeptAside;
  };
  // The five names from kDefaultIds, expected wherever the stored list gives no names of its own.
  const Keys defaults(std::begin(ListCharacterUnlocked::kDefaultIds), std::end(ListCharacterUnlocked::kDefaultIds));
  // A text that is no JSON object is copied to the backup key. A readable object with one bad
  // member is not: "lots" leaves the coins at 0 and the record stays where it is. A stored list
  // that has names is taken as it is, so {"Vessa"} does not gain the five defaults.
  for (const Case& c : {
           // Cut off mid-write by some other tool: both texts kept aside, the defaults unlocked.
           Case{R"({"coin":55,"dia)", "{\"listCharacterUn", 0, defaults, true, true},
           // One member of the wrong kind: the others still load.
           Case{R"({"coin":"lots","diamon":9})", R"({"listCharacterUnlockd":["Vessa"]})", 0, {"Vessa"}, false, false},
           // An empty list gets the five every player owns.
           Case{R"({"coin":30})", R"({"listCharacterUnlockd":[]})", 30, defaults, false, false},
           // A number where a text belongs.
           Case{"12", R"({"listCharacterUnlockd":["Tarvo"]})", 0, {"Tarvo"}, true, false},
       }) {
    SCOPED_TRACE(c.playerData);
    store->DeleteAll();
    store->SetInt(store_keys::KEY_INITIALIZE, 1);
    store->SetString(store_keys::KEY_PLAYER_DATA, c.playerData);
    store->SetString(store_keys::KEY_CHAR_UNLOCKED, c.unlocked);
    // A setting that can be read, to show that a broken record does not stop the others.
    store->SetInt(store_keys::KEY_MUSIC, 0);
    // Clears the wallet between cases. The third case loads 30 coins, and the fourth expects 0
    // from a record that gives none; without this line the 30 would still be there.
    wallet.SetDefault();
    DataSaveLoadManager* manager = AddManager();
    EXPECT_FALSE(settings.isBGMOn);
    EXPECT_EQ(wallet.Coin(), c.coin);
    EXPECT_EQ(wallet.listCharacterUnlocked.listCharacterUnlockd, c.list);
    EXPECT_EQ(store->GetString(store_keys::BackupKey(store_keys::KEY_PLAYER_DATA)),
              c.playerDataKeptAside ? c.playerData : "");
    EXPECT_EQ(store->GetString(store_keys::BackupKey(store_keys::KEY_CHAR_UNLOCKED)),
              c.listKeptAside ? c.unlocked : "");
    // The next save stores the good values and keeps the bad text beside them.
    ASSERT_TRUE(manager->SavePlayerData());
    // The save has just replaced the bad record with a good one. The backup must not be replaced
    // along with it.
    EXPECT_EQ(store->GetString(store_keys::BackupKey(store_keys::KEY_PLAYER_DATA)),
              c.playerDataKeptAside ? c.playerData : "");
    world.Destroy(&manager->gameObject());
    world.Step(1.0f / 60.0f);
  }
}

TEST_F(DataSaveLoadManagerTest, ADuplicateManagerLoadsNothingAndResetsNothing) {
  DataSaveLoadManager* first = AddManager();
  wallet.SetCoin(40);
  ASSERT_TRUE(first->SavePlayerData());
  const int saves = store->saves;
  wallet.SetCoin(41);  // not stored: a duplicate's reload would drop it
  // Asks for a reset on start, the most harmful thing a duplicate could do. Had it run, the
  // initialized key, the save count or the wallet's 41 would show it.
  DataSaveLoadManager* copy = AddManager(/*resetOnStart=*/true);
  EXPECT_TRUE(engine::LogRing::Contains("Singleton DataSaveLoadManager is already exists."));
  EXPECT_EQ(store->saves, saves);
  EXPECT_EQ(wallet.Coin(), 41);
  EXPECT_TRUE(store->HasKey(store_keys::KEY_INITIALIZE));
  // Gives the duplicate a frame to be dealt with before checking that the first is still the
  // instance.
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(Singleton<DataSaveLoadManager>::instance(), first);
  EXPECT_NE(world.FindObjectOfType<DataSaveLoadManager>(), nullptr);
  (void)copy;
}

TEST_F(DataSaveLoadManagerTest, EachSaveWritesItsKeysAndSavesOnceAndAFailedSaveIsReported) {
  DataSaveLoadManager* manager = AddManager();
  settings.isSoundOn = false;
  settings.botLevel = BotLevel::HARD;
  int saves = store->saves;
  EXPECT_TRUE(manager->SaveGameSettingConfig());
  EXPECT_TRUE(manager->SaveLevelConfig());
  EXPECT_TRUE(manager->SaveDayReward(6));
  // One save for each of the three calls, so none of them leaves its values waiting for another.
  EXPECT_EQ(store->saves, saves + 3);
  EXPECT_EQ(store->GetInt(store_keys::KEY_SOUND), 0);
  EXPECT_EQ(store->GetInt(store_keys::KEY_MUSIC), 1);
  EXPECT_EQ(store->GetString(store_keys::KEY_BOT_LEVEL), "HARD");
  EXPECT_EQ(store->GetInt(store_keys::KEY_DAY_REWARD), 6);

  store->failSaves = true;
  wallet.SetCoin(10);
  // The value has been written to the store but not saved, and false tells the caller so.
  EXPECT_FALSE(manager->SavePlayerData());
  EXPECT_TRUE(engine::LogRing::Contains("Could not store the wallet"));
  store->failSaves = false;
  // The failed write stayed pending and goes with the next save.
  EXPECT_TRUE(manager->SaveDayReward(2));
  // Reads the record back through the parser, so the check does not depend on how the text is laid
  // out.
  PlayerData reread;
  ASSERT_TRUE(engine::ReadJsonRecord(store->GetString(store_keys::KEY_PLAYER_DATA), reread));
  EXPECT_EQ(reread.Coin(), 10);
}

TEST_F(DataSaveLoadManagerTest, APurchaseStoresTheListAndThePriceInOneSave) {
  DataSaveLoadManager* manager = AddManager();
  wallet.SetCoin(100);
  wallet.SetDiamon(5);
  CharacterData vessa;
  vessa.name = "Vessa";
  vessa.price = 100;
  vessa.priceType = PriceType::COIN;
  int updates = 0;
  wallet.onDataUpdate.Add([&] { ++updates; });
  // The price equals the balance, the smallest balance that is enough.
  ASSERT_TRUE(wallet.AffordToBuy(vessa.price, vessa.priceType));
  const int saves = store->saves;
  // Takes the price from the wallet and adds the name in memory. The caller must follow with
  // SavePlayerData, which writes both records in one save, so the stored price and the stored
  // character cannot come apart.
  wallet.UnlockCharacter(vessa);
  EXPECT_EQ(store->saves, saves) << "nothing stored before the caller's one save";
  ASSERT_TRUE(manager->SavePlayerData());
  EXPECT_EQ(store->saves, saves + 1);
  // Taking the price and adding the character announce themselves as one change, so a listener
  // does not see one without the other.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_NE(store->GetString(store_keys::KEY_CHAR_UNLOCKED).find("Vessa"), std::string::npos);
  EXPECT_NE(store->GetString(store_keys::KEY_PLAYER_DATA).find(R"("coin":0)"), std::string::npos);
  EXPECT_TRUE(manager->IsUnlockCharacter("Vessa"));
  wallet.UnlockCharacter(vessa);  // twice: listed twice
  EXPECT_EQ(std::count(wallet.listCharacterUnlocked.listCharacterUnlockd.begin(),
                       wallet.listCharacterUnlocked.listCharacterUnlockd.end(), "Vessa"),
            2);
}

TEST(PlayerData, AffordToBuyComparesTheBalanceOfThePriceKind) {
  // This test has no fixture, so it turns off the log's echo itself.
  engine::LogRing::SetEcho(false);
  PlayerData wallet;
  wallet.SetCoin(100);
  wallet.SetDiamon(3);
  struct Case {
    std::int32_t price;
    PriceType type;
    bool affordable;
  };
  // A price equal to the balance can be paid: 100 of 100 passes and 101 does not. COIN and DIAMON
  // are each checked against their own balance. VIDEO and a value outside the enum answer false
  // even at a price of 0, and are logged.
  for (const Case c : {Case{100, PriceType::COIN, true}, Case{101, PriceType::COIN, false},
                       Case{3, PriceType::DIAMON, true}, Case{4, PriceType::DIAMON, false},
                       Case{0, PriceType::VIDEO, false}, Case{0, static_cast<PriceType>(9), false}})
    EXPECT_EQ(wallet.AffordToBuy(c.price, c.type), c.affordable) << c.price << " of kind " << static_cast<int>(c.type);
  EXPECT_TRUE(engine::LogRing::Contains("Not supported"));
}

TEST_F(DataSaveLoadManagerTest, TheReviewPromptAsksOncePerThreshold) {
  DataSaveLoadManager* manager = AddManager();
  struct Case {
    std::int32_t played;
    std::int32_t mark;
    bool due;
  };
  // The mark counts the prompts already shown. With 0 the prompt is due from 8 games, with 1 from
  // 15 games, and with 2 no more. The test is "at least", so a player who passes 8 without seeing
  // the menu is still asked at 9.
  for (const Case c : {Case{7, 0, false}, Case{8, 0, true}, Case{9, 0, true}, Case{15, 0, true},
                       Case{8, 1, false}, Case{9, 1, false}, Case{15, 1, true}, Case{40, 1, true},
                       Case{15, 2, false}, Case{16, 2, false}}) {
    store->SetInt(store_keys::PREFS_NUM_GAME_PLAYED, c.played);
    store->SetInt(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW, c.mark);
    EXPECT_EQ(manager->IsShowInAppReview(), c.due) << c.played << " played, mark " << c.mark;
  }
  // Shown at 8, the menu visits after it do not ask again until 15.
  store->SetInt(store_keys::PREFS_HAS_SHOW_INAPP_REVIEW, 0);
  store->SetInt(store_keys::PREFS_NUM_GAME_PLAYED, 8);
  // The mark must come to exactly 1 here: at 0 the prompt would still be due at 8 games, and at 2
  // it would not be due at 15.
  ASSERT_TRUE(manager->MarkInAppReviewShown());
  EXPECT_FALSE(manager->IsShowInAppReview());
  store->SetInt(store_keys::PREFS_NUM_GAME_PLAYED, 15);
  EXPECT_TRUE(manager->IsShowInAppReview());
  ASSERT_TRUE(manager->MarkInAppReviewShown());
  EXPECT_FALSE(manager->IsShowInAppReview());
}

TEST_F(DataSaveLoadManagerTest, CountingGamesStopsAtTheLargestCount) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t stored;
    std::int32_t after;
  };
  // kMax - 1 still goes up by one, and kMax stays where it is instead of overflowing to a negative
  // count.
  for (const Case c : {Case{0, 1}, Case{41, 42}, Case{kMax - 1, kMax}, Case{kMax, kMax}}) {
    store->SetInt(store_keys::PREFS_NUM_GAME_PLAYED, c.stored);
    // The count for this run is static and kept apart from the stored one, so it is set by hand to
    // the same start. Both must stop at the same limit.
    DataSaveLoadManager::numPlayThisTurn = c.stored;
    const int saves = store->saves;
    EXPECT_TRUE(DataSaveLoadManager::IncreaseNumGamePlayed());
    // It saves even when the count is at its limit and does not change.
    EXPECT_EQ(store->saves, saves + 1);
    EXPECT_EQ(store->GetInt(store_keys::PREFS_NUM_GAME_PLAYED), c.after) << "stored " << c.stored;
    EXPECT_EQ(DataSaveLoadManager::numPlayThisTurn, c.after) << "this run " << c.stored;
  }
}

TEST_F(DataSaveLoadManagerTest, DeleteAllStartsAfreshAtOnceSoNothingOldComesBack) {
  DataSaveLoadManager* manager = AddManager();
  wallet.SetCoin(900);
  CharacterData vessa;
  vessa.name = "Vessa";
  vessa.price = 0;
  wallet.UnlockCharacter(vessa);
  ASSERT_TRUE(manager->SavePlayerData());
  // A key that the defaults do not write, so its absence afterwards shows that the store was
  // emptied and not merely overwritten.
  store->SetInt(store_keys::KEY_DAY, 200);
  settings.botLevel = BotLevel::HARD;
  ASSERT_TRUE(manager->SaveLevelConfig());

  ASSERT_TRUE(manager->DeleteAll());
  // The wallet and settings in memory are reset together with the store. Otherwise the next
  // SavePlayerData would write the 900 coins and Vessa back.
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_FALSE(manager->IsUnlockCharacter("Vessa"));
  EXPECT_EQ(settings.botLevel, BotLevel::EASY);
  EXPECT_FALSE(store->HasKey(store_keys::KEY_DAY));
  // Coins earned after the reset survive the next start: it is no first run.
  wallet.SetCoin(25);
  ASSERT_TRUE(manager->SavePlayerData());
  // The save after the reset writes the default list, so the deleted character does not return
  // with the new coins.
  EXPECT_EQ(store->GetString(store_keys::KEY_CHAR_UNLOCKED), kDefaultList);
  world.Destroy(&manager->gameObject());
  world.Step(1.0f / 60.0f);
  // A value the store does not hold, so the 25 below must have been loaded by the new manager.
  wallet.SetCoin(-1);
  AddManager();
  EXPECT_EQ(wallet.Coin(), 25);
}

}  // namespace
}  // namespace tempest::game
