#include <gtest/gtest.h>

#include "engine/platform/sdl_window.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;

TEST(Letterbox, KeepsSixteenByNineCentred) {
  struct Case {
    int w, h;
    PixelRect want;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exact
      {1000, 1000, {4, 221, 992, 558}},  // tall window: bars above and below
      {2000, 720, {360, 0, 1280, 720}},  // wide window: bars left and right
      {1366, 768, {3, 1, 1360, 765}},    // exact 16:9 even where the window is not quite
      {0, 720, {0, 0, 0, 0}},             // minimised
  };
  for (const Case& c : cases) EXPECT_EQ(FitLetterbox(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(Camera, WorldScreenRoundTripAndView) {
  RenderScene scene(std::make_unique<NullRenderBackend>(glm::ivec2{1000, 1000}));
  // The picture of a square window is 992×558, exactly 16:9 like every picture.
  EXPECT_EQ(Screen::width(), 992);
  EXPECT_EQ(Screen::height(), 558);
  Camera& cam = *scene.camera;
  cam.orthographicSize = 4.0f;
  scene.cameraObject->transform().SetPosition({3.0f, 1.0f, -10.0f});
  const float aspect = 16.0f / 9.0f;
  EXPECT_FLOAT_EQ(cam.aspect(), aspect);
  const Rect view = cam.viewRect();
  EXPECT_FLOAT_EQ(view.height, 8.0f);
  EXPECT_FLOAT_EQ(view.width, 8.0f * aspect);
  EXPECT_FLOAT_EQ(view.center().x, 3.0f);

  // The camera's centre is the picture's centre; its top-left world corner is (0, height).
  EXPECT_NEAR(cam.WorldToScreenPoint({3, 1, 0}).x, 496.0f, 1e-3);
  EXPECT_NEAR(cam.WorldToScreenPoint({3, 1, 0}).y, 279.0f, 1e-3);
  EXPECT_NEAR(cam.WorldToScreenPoint({view.x, view.yMax(), 0}).y, 558.0f, 1e-3);
  EXPECT_FLOAT_EQ(cam.WorldToScreenPoint({0, 0, 0}).z, 10.0f);  // distance in front

  for (glm::vec3 p : {glm::vec3(-2.5f, 7.0f, 0.0f), glm::vec3(3.0f, 1.0f, 0.0f), glm::vec3(10, -3, 0)}) {
    const glm::vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_NEAR(back.z, p.z, 1e-4);
  }
  // A camera drawing into the right half sees half as wide a world.
  cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_FLOAT_EQ(cam.aspect(), aspect * 0.5f);
  EXPECT_NEAR(cam.WorldToScreenPoint({3, 1, 0}).x, 744.0f, 1e-3);
  Screen::SetSize(1280, 720);
}

TEST(Camera, MainIsTaggedElseLowestDepthAndAllAreSortedByDepth) {
  RenderScene scene;
  GameObject* ui = scene.world.CreateObject("UI Camera");
  auto* uiCam = ui->AddComponent<Camera>();
  uiCam->depth = 10.0f;
  GameObject* back = scene.world.CreateObject("Back Camera");
  auto* backCam = back->AddComponent<Camera>();
  backCam->depth = -1.0f;
  scene.Step();
  EXPECT_EQ(Camera::main(), scene.camera);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{backCam, scene.camera, uiCam}));
  scene.camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), backCam);
  scene.camera->SetEnabled(true);
  EXPECT_EQ(Camera::main(), scene.camera);
}

TEST(Camera, OverlayCameraDrawsAfterAndClearsNothing) {
  RenderScene scene;
  GameObject* ui = scene.world.CreateObject("UI Camera");
  auto* uiCam = ui->AddComponent<Camera>();
  uiCam->depth = 5.0f;
  uiCam->clearFlags = CameraClearFlags::Nothing;
  scene.Step();
  auto& backend = static_cast<NullRenderBackend&>(scene.system->backend());
  EXPECT_EQ(scene.system->stats().cameras, 2);
  EXPECT_EQ(backend.fills, 1);  // only the main camera's background
}

}  // namespace
}  // namespace tempest::engine
