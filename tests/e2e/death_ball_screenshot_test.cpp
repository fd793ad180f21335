// The real program under a virtual display: Ormund's death ball, held over his head in the
// special skill's close-up, glows white-hot in the middle of the picture above him.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/png_image.h"
#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

TEST(DeathBallScreenshot, TheHeldBallGlowsOverItsCasterInTheCloseUp) {
  const fs::path dir = fs::temp_directory_path() / "tempest_e2e_death_ball";
  fs::create_directories(dir);
  const std::string png = (dir / "held_death_ball.png").string();
  fs::remove(png);
  // The shipped script, its picture written into the scratch folder.
  nlohmann::json script = nlohmann::json::parse(std::ifstream(TEMPEST_SOURCE_DIR "/tests/e2e/scripts/held_death_ball.json"));
  for (nlohmann::json& step : script["steps"])
    if (step["do"] == "screenshot") step["file"] = png;
  const fs::path scriptPath = dir / "held_death_ball.json";
  std::ofstream(scriptPath) << script.dump();
  bool xvfb = false;
  const e2e::ProgramResult r = e2e::RunProgramUnderXvfb({"--fight", "Ormund", "Quillan", "--mode", "training", "--seed",
                                                         "3", "--no-record", "--data-dir", dir.string(), "--script",
                                                         scriptPath.string()},
                                                        xvfb);
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const e2e::PngImage shot = e2e::ReadPng(png);
  ASSERT_TRUE(shot.ok()) << r.output;
  // Above the caster's head, in the middle third: a white-hot heart inside a glowing red sphere
  // (Ormund's aura, lightened toward the middle).
  const int x0 = shot.width / 3, x1 = shot.width * 2 / 3, y0 = shot.height / 10, y1 = shot.height / 2;
  EXPECT_GT(shot.CountNear(x0, y0, x1, y1, 0xfffaf5, 16), 1500);
  EXPECT_GT(shot.CountNear(x0, y0, x1, y1, 0xf08c6c, 40), 1500);
}

}  // namespace
}  // namespace tempest
