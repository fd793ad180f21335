/*
 * Checks the developer overlay in a real SDL window by looking at the picture it leaves. UnderXvfb
 * runs the other test as a child on a virtual display and passes it a PNG path through an
 * environment variable. The child builds a world with a green UI, opens the overlay with F1,
 * clicks a debug button by script and saves a screenshot to that path. The parent then samples
 * pixels of the PNG. The variable also decides which of the two tests skips itself.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input_backend.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/sdl_dev_overlay.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/support/xvfb_child.h"

namespace tempest::engine {
namespace {

// The child runs inside xvfb-run, started by DevOverlayWindow.UnderXvfb; alone it is skipped.
constexpr const char* kChildEnv = "TEMPEST_XVFB_OVERLAY";

// Asks for one debug button per frame, as the game's debug tools do from Update.
class DebugButtons : public ComponentOf<DebugButtons> {
 public:
  static constexpr const char* kTypeName = "DebugButtons";
  void Update() override {
    DebugGui::SetFontSize(24);
    if (DebugGui::Button({900, 100, 200, 100}, "Reset")) ++clicks;
  }
  int clicks = 0;
};

TEST(DevOverlayWindow, ChildDrawsPanelsAndDebugButtons) {
  const char* out = std::getenv(kChildEnv);
  if (!out) GTEST_SKIP() << "runs inside xvfb-run, started by DevOverlayWindow.UnderXvfb";
  SdlWindow::Options options;
  options.width = 1280;
  options.height = 720;
  auto window = SdlWindow::Create(options);
  ASSERT_NE(window, nullptr);
  auto backend = SdlRenderBackend::ForWindow(*window, /*vsync=*/false);
  ASSERT_NE(backend, nullptr);
  // Taken before the move below hands the backend to the renderer, because the overlay needs it
  // afterwards.
  SdlRenderBackend* sdl = backend.get();
  {
    World world;
    world.AddSystem<InputSystem>(std::make_unique<SdlInputBackend>(window.get()));
    RendererSystem& renderer = world.AddSystem<RendererSystem>(std::move(backend));
    world.AddSystem<UiSystem>(world);
    SdlDevOverlay& overlay = world.AddSystem<SdlDevOverlay>(world, *window, *sdl);
    // A green backdrop drawn by the game's UI, so the overlay's panels stand out against it.
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* backdrop = world.CreateObject("backdrop");
    backdrop->SetParent(canvas, false);
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>()->color = Color::green();
    auto* tools = world.CreateObject("tools")->AddComponent<DebugButtons>();
    overlay.Select(backdrop);  // the inspector shows its fields

    EXPECT_FALSE(overlay.visible());
    // The key press goes through SDL's own event queue, so the next step has to pick it up like a
    // real one.
    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&f1);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(overlay.visible());
    // Set before the step, because the button is asked for, and can report the click, only during
    // Update.
    DebugGui::ScriptClick("Reset");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(tools->clicks, 1);
    // Requested before the step, so the picture shows this third frame, with the overlay already
    // open.
    renderer.RequestScreenshot(out);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(DebugGui::drawnThisFrame().size(), 1u);
    EXPECT_EQ(DebugGui::drawnThisFrame()[0].label, "Reset");
  }
}

TEST(DevOverlayWindow, UnderXvfb) {
  if (std::getenv(kChildEnv)) GTEST_SKIP() << "this is the child";
  if (!tempest::testing::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("tempest_overlay_" + std::to_string(getpid()) + ".png");
  // A leftover picture under the same process id could otherwise pass for the child's.
  std::filesystem::remove(png);
  ASSERT_TRUE(tempest::testing::RunChildUnderXvfb("DevOverlayWindow.ChildDrawsPanelsAndDebugButtons", kChildEnv, png.string(),
                                         "1400x900x24"));

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in memory as R, G, B, A on either endianness, which is the order the
  // sampler below reads.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, 1280);
  const auto at = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(1200, 650), (std::vector<int>{0, 255, 0}));  // the game's UI, nothing over it
  EXPECT_LT(at(150, 120)[1], 100) << "the developer panel covers the top-left";
  // Inside the button's rectangle, x 900 to 1100 and y 100 to 200. The backdrop has no blue, so
  // blue above red must come from something drawn over it.
  const std::vector<int> button = at(1000, 190);
  EXPECT_GT(button[2], button[0]) << "the debug button is ImGui's blue over the green";
  SDL_FreeSurface(shot);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace tempest::engine
