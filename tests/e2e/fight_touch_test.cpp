// The real program under a virtual display, driven by input scripts whose touches go through
// the touch pad: holding the stick right and tapping attack walks the player's fighter into the enemy and strikes it, and the
// enemy's health bar on a later screenshot is shorter than in the same fight left alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

constexpr int kShotTick = 480;

// The green of the enemy's health fill inside its bar (top right), in a 1280×720 picture.
int EnemyHealthPixels(const e2e::PngImage& shot) {
  const float s = static_cast<float>(shot.width) / 1920.0f;
  const int x0 = static_cast<int>(1082 * s), x1 = static_cast<int>(1698 * s);
  const int y = static_cast<int>((1080 - 1007) * s);  // the fill's middle row, from the top
  int green = 0;
  for (int x = x0; x < x1; ++x) {
    const std::uint32_t c = shot.At(x, y);
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xff), b = static_cast<int>(c & 0xff);
    green += g > 120 && g > r + 30 && g > b + 50;
  }
  return green;
}

int ShootFight(const std::filesystem::path& dir, const std::string& name, std::string& output, bool& xvfb) {
  const std::string script = TEMPEST_SOURCE_DIR "/tests/e2e/scripts/" + name + ".json";
  const std::string png = (dir / (name + ".png")).string();
  std::filesystem::remove(png);
  const e2e::ProgramResult r = e2e::RunProgramUnderXvfb(
      {"--fight", "Tarvo", "Tarvo", "--script", script, "--frames", std::to_string(kShotTick), "--screenshot", png,
       "--no-vsync", "--data-dir", dir.string()},
      xvfb);
  output = r.output;
  if (!xvfb) return -1;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const e2e::PngImage shot = e2e::ReadPng(png);
  EXPECT_TRUE(shot.ok()) << r.output;
  return shot.ok() ? EnemyHealthPixels(shot) : -1;
}

TEST(FightTouch, HoldingRightAndTappingAttackShortensTheEnemysBar) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tempest_e2e_touch";
  std::filesystem::create_directories(dir);
  bool xvfb = false;
  std::string output;
  const int untouched = ShootFight(dir, "walk_right", output, xvfb);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  const int struck = ShootFight(dir, "walk_and_strike", output, xvfb);
  ASSERT_GT(untouched, 300) << "the enemy's full bar was not found where the HUD puts it\n" << output;
  EXPECT_LT(struck, untouched - 10) << output;
}

}  // namespace
}  // namespace tempest
