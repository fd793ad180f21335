#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/sdl_window.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/xvfb_child.h"

namespace tempest::engine {
namespace {

// The child half runs inside xvfb-run, started by the parent half below; it is skipped when
// run on its own.
constexpr const char* kChildEnv = "TEMPEST_XVFB_SCREENSHOT";

TEST(WindowScreenshot, ChildDrawsColouredSpritesIntoTheWindow) {
  const char* out = std::getenv(kChildEnv);
  if (!out) GTEST_SKIP() << "runs inside xvfb-run, started by WindowScreenshot.UnderXvfb";
  SdlWindow::Options options;
  options.width = 640;
  options.height = 480;  // a 4:3 window: bars above and below the 640×360 picture
  auto window = SdlWindow::Create(options);
  ASSERT_NE(window, nullptr);
  auto backend = SdlRenderBackend::ForWindow(*window, /*vsync=*/false);
  ASSERT_NE(backend, nullptr);
  {
    testing::RenderScene scene(std::move(backend));
    scene.camera->orthographicSize = 2.0f;  // 90 pixels per unit
    scene.camera->backgroundColor = Color::FromBytes(0, 0, 255);
    scene.AddSquare("red", {-2.0f, 0.0f}, "Default", 0, Color::red());
    scene.AddSquare("green", {0.0f, 0.0f}, "Default", 0, Color::green());
    scene.AddSquare("white", {2.0f, 1.0f}, "Default", 0, Color::white());
    scene.Step(2);
    ASSERT_TRUE(scene.system->SaveScreenshot(out));
  }
  // F11 and Alt+Enter reach the window through its event watch, whoever polls the events.
  for (SDL_Keymod mod : {KMOD_NONE, KMOD_LALT}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = mod == KMOD_NONE ? SDLK_F11 : SDLK_RETURN;
    key.key.keysym.mod = static_cast<Uint16>(mod);
    const bool before = window->fullscreen();
    SDL_PushEvent(&key);
    window->ApplyPendingRequests();
    EXPECT_NE(window->fullscreen(), before);
  }
  Screen::SetSize(1280, 720);
}

TEST(WindowScreenshot, UnderXvfb) {
  if (std::getenv(kChildEnv)) GTEST_SKIP() << "this is the child";
  if (!tempest::testing::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("tempest_shot_" + std::to_string(getpid()) + ".png");
  std::filesystem::remove(png);

  ASSERT_TRUE(tempest::testing::RunChildUnderXvfb("WindowScreenshot.ChildDrawsColouredSpritesIntoTheWindow", kChildEnv,
                                         png.string(), "1024x768x24"));

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 640);  // the picture only, bars left out
  EXPECT_EQ(shot->h, 360);
  auto at = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // The picture's centre is the world origin; one unit is 90 pixels, y up.
  EXPECT_EQ(at(320, 180), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(at(320 - 180, 180), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(320 + 180, 180 - 90), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(at(10, 10), (std::vector<int>{0, 0, 255}));
  SDL_FreeSurface(shot);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace tempest::engine
