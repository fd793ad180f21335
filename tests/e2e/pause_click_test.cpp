// A real mouse under a virtual display: the XTEST clicks of xdotool go through X, SDL and the
// game's pointer handling to the fight's pause button, and the screenshot shows the pause
// panel over the dimmed fight.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"

namespace tempest::e2e {
namespace {

namespace fs = std::filesystem;

// Pixels in the box whose colour leans to one channel by `margin` over both others.
int Leaning(const PngImage& image, int x0, int y0, int x1, int y1, int channel, int margin) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t rgb = image.At(x, y);
      const int c[3] = {static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
                        static_cast<int>(rgb & 0xff)};
      if (c[channel] > c[(channel + 1) % 3] + margin && c[channel] > c[(channel + 2) % 3] + margin) ++count;
    }
  return count;
}

TEST(PauseClick, ClickingThePauseButtonShowsThePausePanel) {
  if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const fs::path dir = fs::temp_directory_path() / ("tempest-e2e-click-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  bool xvfb = false;
  const ProgramResult r =
      RunUnderXvfb({TEMPEST_SOURCE_DIR "/tests/e2e/click_pause_button.sh", TEMPEST_BINARY, dir.string()}, xvfb, 90);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const PngImage shot = ReadPng((dir / "screenshot-1.png").string());
  ASSERT_TRUE(shot.ok());
  ASSERT_EQ(shot.width, 1280);
  // The panel's green Resume button, centred under its title, and the navy panel around it.
  const int boxArea = 240 * 40;
  EXPECT_GT(Leaning(shot, 520, 300, 760, 340, 1, 40), boxArea / 2) << "the Resume button";
  EXPECT_GT(Leaning(shot, 430, 360, 470, 470, 2, 30), 40 * 110 / 2) << "the panel's left side";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tempest::e2e
