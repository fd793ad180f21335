// A real mouse under a virtual display buys a locked fighter on the selection screen; after a
// restart the fighter is still unlocked, and the price was taken once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/sqlite_settings_store.h"
#include "tests/e2e/run_program.h"
#include "tests/e2e/stored_wallet.h"

namespace tempest::e2e {
namespace {

namespace fs = std::filesystem;

TEST(BuyCharacter, AClickBuysALockedFighterThatStaysUnlockedAfterARestart) {
  if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-buy-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A first run sets the store up; then the wallet holds the price and a little more.
  const ProgramResult first = RunProgram({"--headless", "--scene", "2_Menu_SelectCharacter", "--frames", "2",
                                          "--data-dir", dir.string()}, 60);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  {
    engine::SqliteSettingsStore store((dir / "settings.db").string());
    nlohmann::json wallet = nlohmann::json::parse(store.GetString("PlayerData"));
    wallet["coin"] = 2600;
    store.SetString("PlayerData", wallet.dump());
    ASSERT_TRUE(store.Save());
  }
  bool xvfb = false;
  const ProgramResult bought =
      RunUnderXvfb({TEMPEST_SOURCE_DIR "/tests/e2e/buy_character.sh", TEMPEST_BINARY, dir.string()}, xvfb, 90);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  EXPECT_EQ(StoredWallet(dir).at("coin"), 100);

  // The restart: the same click now only chooses the fighter.
  fs::remove(dir / "game.log");
  const ProgramResult again =
      RunUnderXvfb({TEMPEST_SOURCE_DIR "/tests/e2e/buy_character.sh", TEMPEST_BINARY, dir.string()}, xvfb, 90);
  EXPECT_NE(again.exitCode, 0) << "bought a second time";
  const nlohmann::json wallet = StoredWallet(dir);
  EXPECT_EQ(wallet.at("coin"), 100);
  const std::string unlocked = wallet.at("listCharacterUnlocked").dump();
  EXPECT_NE(unlocked.find("Vaskra"), std::string::npos) << unlocked;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest::e2e
