#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/render/sdl_render_backend.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;
using testing::SolidPixels;

using Rgb = std::vector<int>;

// The picture of a 320×240 output is 320×180 from y 30; the camera shows 2 units of height,
// so one unit is 90 pixels and the world origin sits at output (160, 120).
class PixelScene : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = SdlRenderBackend::Offscreen(320, 240);
    ASSERT_NE(backend, nullptr);
    sdl = backend.get();
    scene = std::make_unique<RenderScene>(std::move(backend));
    scene->camera->orthographicSize = 1.0f;
    scene->camera->backgroundColor = Color::FromBytes(0, 0, 255);
  }
  void TearDown() override { Screen::SetSize(1280, 720); }

  Rgb At(int x, int y) {
    std::vector<std::uint8_t> px;
    EXPECT_TRUE(sdl->ReadPixels({static_cast<float>(x), static_cast<float>(y), 1, 1}, px));
    return {px[0], px[1], px[2]};
  }
  static bool Near(const Rgb& a, const Rgb& b, int tolerance = 3) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
  }

  SdlRenderBackend* sdl = nullptr;
  std::unique_ptr<RenderScene> scene;
};

TEST_F(PixelScene, SpritesDrawSortedInsideTheLetterbox) {
  scene->AddSquare("green", {0.5f, 0.0f}, "Default", 1, Color::green());
  scene->AddSquare("red", {0.0f, 0.0f}, "Default", 0, Color::red());
  scene->AddSquare("halfWhite", {-1.2f, 0.0f}, "Default", 0, {1, 1, 1, 0.5f});
  scene->world.Step(1.0f / 60.0f);
  EXPECT_EQ(At(5, 5), (Rgb{0, 0, 0}));        // bar above the picture
  EXPECT_EQ(At(300, 235), (Rgb{0, 0, 0}));    // bar below
  EXPECT_EQ(At(10, 40), (Rgb{0, 0, 255}));    // camera background
  EXPECT_EQ(At(130, 120), (Rgb{255, 0, 0}));  // red alone (x from 115 to 205)
  EXPECT_EQ(At(180, 120), (Rgb{0, 255, 0}));  // green, higher order, on top
  EXPECT_TRUE(Near(At(52, 120), {128, 128, 255}));  // half white over blue
}

TEST_F(PixelScene, GhostMaterialPullsTheSpriteTowardItsTint) {
  auto grey = SolidPixels(100, 100, 128, 128, 128);
  SpriteRenderer* r = scene->AddSquare("ghost", {0.0f, 0.0f});
  r->sprite = scene->sprites.Add("test/grey", 100, 100, grey.data());
  r->color = Color::red();
  r->SetMaterial("Spine/SkeletonGhost");
  r->material().SetFloat("_TextureFade", 0.5f);
  scene->world.Step(1.0f / 60.0f);
  // red × lerp(128/255, 1, 0.5) ≈ 191; green and blue are tinted away entirely.
  EXPECT_TRUE(Near(At(160, 120), {191, 0, 0})) << At(160, 120)[0];
  r->material().SetFloat("_TextureFade", 0.0f);  // plain tinted sprite
  scene->world.Step(1.0f / 60.0f);
  EXPECT_TRUE(Near(At(160, 120), {128, 0, 0}));
}

TEST_F(PixelScene, OverlaysDrawInWorldAndScreenSpaceClipped) {
  scene->system->worldOverlay().AddRectFilled({-0.5f, -0.5f, 1.0f, 1.0f}, Color::yellow());
  DrawList& ui = scene->system->screenOverlay();
  ui.PushClipRect({0, 0, 40, 40});
  ui.AddRectFilled({0, 0, 100, 100}, Color::white());  // cut to 40×40 at the picture's corner
  ui.PopClipRect();
  scene->world.Step(1.0f / 60.0f);
  EXPECT_TRUE(Near(At(160, 120), {255, 235, 4}));
  EXPECT_EQ(At(20, 50), (Rgb{255, 255, 255}));  // picture y 20
  EXPECT_EQ(At(60, 50), (Rgb{0, 0, 255}));      // beyond the clip
  EXPECT_EQ(At(20, 20), (Rgb{0, 0, 0}));        // never on the bar
  scene->world.Step(1.0f / 60.0f);              // overlays last one frame
  EXPECT_EQ(At(160, 120), (Rgb{0, 0, 255}));
}

TEST_F(PixelScene, AScreenshotAskedForOnATickNotShownIsStillWritten) {
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("tempest-catch-up-shot-" + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(png);
  scene->system->SetDrawEnabled(false);  // a tick the loop runs to catch up
  scene->system->RequestScreenshot(png.string());
  scene->world.Step(1.0f / 60.0f);
  EXPECT_TRUE(std::filesystem::exists(png));
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace tempest::engine
