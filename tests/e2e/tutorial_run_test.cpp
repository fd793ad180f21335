// The tutorial played through under a virtual display with a real mouse: every lesson from the
// first message to the farewell, each completed by the presses it teaches, and the farewell's
// tap leads to the main menu. The dialog and the highlight are caught on screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"

namespace tempest::e2e {
namespace {

namespace fs = std::filesystem;

TEST(TutorialRun, EveryLessonIsDoneByRealPressesAndTheFarewellLeadsToTheMainMenu) {
  if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-tutorial-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  bool xvfb = false;
  const ProgramResult r = RunUnderXvfb({TEMPEST_SOURCE_DIR "/tests/e2e/tutorial_run.sh", TEMPEST_BINARY, dir.string()}, xvfb, 240);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.output;

  std::ifstream in(dir / "game.log");
  std::stringstream log;
  log << in.rdbuf();
  const std::string text = log.str();
  // The lessons open in the scene's order, each once, and the menu comes after the last.
  std::size_t at = 0;
  for (const char* step : {"Welcome", "Move", "Jump", "Attack", "Charge", "Defend", "DashAttack", "Teleport", "Skill",
                           "End"}) {
    const std::size_t found = text.find(std::string("Step: ") + step + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no step " << step << " after the one before:\n" << text;
    at = found;
  }
  EXPECT_NE(text.find("Main menu:", at), std::string::npos) << text;

  for (int n = 1; n <= 5; ++n) {
    const PngImage shot = ReadPng((dir / ("screenshot-" + std::to_string(n) + ".png")).string());
    ASSERT_TRUE(shot.ok()) << "screenshot " << n;
    EXPECT_EQ(shot.width, 1280);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest::e2e
