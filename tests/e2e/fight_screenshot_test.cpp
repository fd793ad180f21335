// The real program under a virtual display draws the fight: the stage where the stage is, a
// fighter figure where a fighter stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

TEST(FightScreenshot, ShowsTheStageAndBothFighters) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tempest_e2e_shot";
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "fight.png").string();
  std::filesystem::remove(png);
  bool xvfb = false;
  const e2e::ProgramResult r = e2e::RunProgramUnderXvfb(
      {"--fight", "tarvo", "tarvo", "--stage", "0", "--data-dir", dir.string(), "--screenshot", png, "--frames", "120"},
      xvfb);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const e2e::PngImage shot = e2e::ReadPng(png);
  ASSERT_TRUE(shot.ok()) << r.output;

  // Not blank: a picture of many colours.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < shot.height; y += 16)
    for (int x = 0; x < shot.width; x += 16) colours.insert(shot.At(x, y));
  EXPECT_GT(colours.size(), 50u);

  // The dusk sky of the first stage over the middle of the picture: warm, not grey or black.
  const std::uint32_t sky = shot.At(shot.width / 2, shot.height / 4);
  const int red = static_cast<int>(sky >> 16), blue = static_cast<int>(sky & 0xff);
  EXPECT_GT(red, 120) << std::hex << sky;
  EXPECT_GT(red, blue) << std::hex << sky;

  // Each fighter's orange outfit (#f07818, shaded) on its own half, at standing height.
  const int top = shot.height * 45 / 100, bottom = shot.height * 85 / 100;
  const int left = shot.CountNear(shot.width / 4, top, shot.width / 2, bottom, 0xf07818, 60);
  const int right = shot.CountNear(shot.width / 2, top, shot.width * 3 / 4, bottom, 0xf07818, 60);
  EXPECT_GT(left, 300);
  EXPECT_GT(right, 300);
}

}  // namespace
}  // namespace tempest
