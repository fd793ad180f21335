// The game on a damaged settings file: it starts, says what it found in the log, keeps the
// records that read and loses no bytes of the player's.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/sqlite_settings_store.h"
#include "game/store/store_keys.h"
#include "tests/engine/storage/scratch_dir.h"
#include "tests/game/store/store_fixture.h"

namespace tempest::game {
namespace {

class DamagedStoreTest : public testing::StoreTest {
 protected:
  // Puts the SQLite store at `path` in place of the fixture's memory store.
  void OpenStore() { engine::SetSettings(std::make_unique<engine::SqliteSettingsStore>(path)); }

  // Must stay above path, whose initializer calls dir.File; members are initialized in the order
  // they are declared.
  engine::testing::ScratchDir dir;
  const std::string path = dir.File("settings.db");
};

TEST_F(DamagedStoreTest, GarbageInARecordIsKeptAsideAndTheOtherRecordsLoad) {
  OpenStore();
  // This reference is good until the next OpenStore, which replaces the store behind it. The later
  // checks therefore ask engine::Settings() again.
  engine::SettingsStore& file = engine::Settings();
  // Marks the file as one that has been played on; without it the manager would take this for a
  // first run and write the defaults over the records below.
  file.SetInt(store_keys::KEY_INITIALIZE, 1);
  file.SetString(store_keys::KEY_PLAYER_DATA, "\x8f\x01{coin:99");
  file.SetString(store_keys::KEY_CHAR_UNLOCKED, R"({"listCharacterUnlockd":["Tarvo","Vessa"]})");
  file.SetString(store_keys::KEY_BOT_LEVEL, "HARD");
  // The coin controller's balance has its own key and is separate from the wallet's coins, so 640
  // must still be there after the wallet saves 15.
  file.SetInt(store_keys::KEY_COIN, 640);
  ASSERT_TRUE(file.Save());
  OpenStore();  // the next start

  DataSaveLoadManager* manager = AddManager();
  EXPECT_TRUE(engine::LogRing::Contains("Stored \"PlayerData\" could not be read"));
  EXPECT_EQ(settings.botLevel, BotLevel::HARD);
  EXPECT_TRUE(manager->IsUnlockCharacter("Vessa"));
  wallet.SetCoin(15);
  ASSERT_TRUE(manager->SavePlayerData());

  OpenStore();
  // Read through a newly opened store, so the backup is known to have reached the disk.
  EXPECT_EQ(engine::Settings().GetString(store_keys::BackupKey(store_keys::KEY_PLAYER_DATA)), "\x8f\x01{coin:99");
  EXPECT_EQ(engine::Settings().GetInt(store_keys::KEY_COIN), 640);
  EXPECT_NE(engine::Settings().GetString(store_keys::KEY_PLAYER_DATA).find(R"("coin":15)"), std::string::npos);
}

TEST_F(DamagedStoreTest, ATruncatedFileIsSetAsideAndTheGameStartsAfresh) {
  OpenStore();
  AddManager();
  wallet.SetCoin(300);
  ASSERT_TRUE(Singleton<DataSaveLoadManager>::instance()->SavePlayerData());
  engine::SetSettings(nullptr);  // closes the file
  const auto size = std::filesystem::file_size(path);
  // The cut is made with the store closed, and the full size is kept so that the file set aside
  // can be shown to have the same length as the shortened one.
  std::filesystem::resize_file(path, size - 100);
  // Clears what the first start logged, so the damage message below must come from the second.
  engine::LogRing::Clear();
  OpenStore();
  // The old manager has to be gone before AddManager, or the new one would count as a duplicate
  // and load nothing.
  world.Destroy(&Singleton<DataSaveLoadManager>::instance()->gameObject());
  world.Step(1.0f / 60.0f);

  AddManager();
  EXPECT_TRUE(engine::LogRing::Contains(path + " is damaged"));
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1")) << "the player's bytes are kept";
  EXPECT_EQ(std::filesystem::file_size(path + ".damaged-1"), size - 100);
  EXPECT_EQ(settings.botLevel, BotLevel::EASY);
  EXPECT_EQ(wallet.listCharacterUnlocked.listCharacterUnlockd.size(), std::size(ListCharacterUnlocked::kDefaultIds));
  EXPECT_EQ(engine::Settings().GetInt(store_keys::KEY_INITIALIZE), 1) << "the fresh file works";
}

}  // namespace
}  // namespace tempest::game
