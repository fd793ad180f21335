// The whole round of a game started from its main menu, with a real mouse and keyboard under a
// virtual display: the daily reward, versus, the selection screen, the loading overlay, a fight
// to its end, the result's Claim and Quit, and the main menu again, whose coins are the ones
// stored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"
#include "tests/e2e/stored_wallet.h"

namespace tempest::e2e {
namespace {

namespace fs = std::filesystem;

// The coins of each "Main menu: N coins" line of the log, in order.
std::vector<int> MenuCoins(const fs::path& log) {
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const std::regex line(R"(Main menu: (\d+) coins)");
  std::vector<int> coins;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), line); it != std::sregex_iterator(); ++it)
    coins.push_back(std::stoi((*it)[1].str()));
  return coins;
}

TEST(MenuRoundTrip, FromTheMenuThroughAFightAndBackTheMenuShowsTheStoredCoins) {
  if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-round-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  bool xvfb = false;
  const ProgramResult r =
      RunUnderXvfb({TEMPEST_SOURCE_DIR "/tests/e2e/menu_round_trip.sh", TEMPEST_BINARY, dir.string()}, xvfb, 240);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::vector<int> coins = MenuCoins(dir / "game.log");
  ASSERT_EQ(coins.size(), 2u) << "the menu opened at start and again after the fight";
  EXPECT_EQ(coins.front(), 0);
  EXPECT_GT(coins.back(), 0) << "the match's payout (and day 1's reward) came to the wallet";
  EXPECT_EQ(StoredWallet(dir).at("coin").get<int>(), coins.back());
  const PngImage shot = ReadPng((dir / "screenshot-1.png").string());
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width, 1280);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest::e2e
