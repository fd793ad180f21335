/*
 * Writes a small fight scene to temporary files, reads it through the asset cache and runs it
 * headless, then checks that the camera scripts, their references and the stage picture match what
 * the JSON says. A second test builds a background by hand with no stage and expects an empty
 * picture and a log line. The log ring is static and outlives a single test, so the test that
 * searches it clears it first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/scene_loader.h"
#include "engine/render/render_content.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/background_script.h"
#include "game/camera/camera_helper.h"
#include "game/camera/camera_types.h"
#include "game/data/data_registration.h"
#include "tests/engine/content/temp_content.h"
#include "tests/game/camera/camera_fixture.h"

namespace tempest::game::testing {
namespace {

// The fight scene's camera object and stage picture as content writes them.
constexpr const char* kScene = R"({"type": "Scene", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -10]},
   "components": [
     {"type": "Camera", "orthographicSize": 5},
     {"type": "CameraScript", "minZoomSize": 5, "zoomSpeed": 2.5, "moveSpeed": 8, "offsetToStartZoom": 0.25,
      "minCamX": -2.5, "maxCamX": 2.5},
     {"type": "CameraFocus", "lerpTime": 0.35, "defaultFocusPosOffset": [0, 1, 0], "speedLine": "Main Camera/SpeedLine"},
     {"type": "CameraShaker", "enabled": false, "shakeAmount": 0.15},
     {"type": "CameraHelper", "enabled": false}],
   "children": [{"name": "SpeedLine", "active": false}]},
  {"name": "Background", "transform": {"position": [0, 1, 5]},
   "components": [{"type": "SpriteRenderer"}, {"type": "BackgroundScript", "stageData": "data/selected_stage.json"}]}]})";

TEST(CameraContent, TheCameraObjectAndTheStagePictureLoadAndRun) {
  engine::LogRing::SetEcho(false);
  engine::ContentRegistry registry;
  // Between them the three calls cover the types the files below name, so they come before the
  // cache reads anything.
  engine::RegisterRenderContent(registry);
  RegisterDataTypes(registry);
  RegisterCameraTypes(registry);
  engine::content_test::TempContent files;
  // The picture is reached in two hops: the scene names this file, and this file names the sprite
  // key added to the library below. The strings have to agree.
  files.Write("data/selected_stage.json", R"({"type": "StageData", "sprite": "stage/1/sky"})");
  files.Write("scenes/fight.json", kScene);
  files.Write("project.json", R"({"type": "ProjectSettings", "tags": ["Untagged", "MainCamera"]})");
  engine::SpriteLibrary sprites;
  sprites.MakeCurrent();
  // 4 by 4 pixels at four bytes a pixel, 64 bytes in all, which must match the width and height
  // passed to Add.
  const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
  sprites.Add("stage/1/sky", 4, 4, pixels.data());

  engine::AssetCache cache(files.root(), registry);
  engine::World world;
  for (auto& root : engine::ReadSceneRoots(cache, "scenes/fight.json")) world.Adopt(std::move(root));
  // Loading problems are gathered in the cache, so this stops the test before the lookups below.
  // The message after << is built only on failure, so front() is not called on an empty list.
  ASSERT_TRUE(cache.errors().empty()) << cache.errors().front().ToString();
  engine::HeadlessRunner(world).Run(2);

  engine::GameObject* cam = world.Find("Main Camera");
  ASSERT_NE(cam, nullptr);
  auto* follow = cam->GetComponent<CameraScript>();
  auto* focus = cam->GetComponent<CameraFocus>();
  auto* shaker = cam->GetComponent<CameraShaker>();
  ASSERT_TRUE(follow && focus && shaker && cam->GetComponent<CameraHelper>());
  EXPECT_FLOAT_EQ(follow->maxCamX, 2.5f);
  EXPECT_EQ(CameraFocus::Instance.get(), focus);
  // The scene gives this reference as a path, and it must resolve even though the child starts
  // inactive.
  EXPECT_EQ(focus->speedLine.get(), cam->FindChild("SpeedLine"));
  EXPECT_FALSE(shaker->enabled());
  EXPECT_FLOAT_EQ(shaker->shakeAmount, 0.15f);
  EXPECT_FLOAT_EQ(shaker->SHAKE_DURATION_VALUE, 0.5f);  // defaults stand where content is silent

  // The picture is the one the selection slot names.
  const auto* picture = world.Find("Background")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture->sprite, nullptr);
  EXPECT_EQ(picture->sprite->name, "stage/1/sky");
}

TEST(CameraContent, ABackgroundWithoutAStageSaysSoAndShowsNothing) {
  engine::LogRing::SetEcho(false);
  // Lines left by an earlier test would otherwise be able to satisfy the Contains check below.
  engine::LogRing::Clear();
  engine::World world;
  engine::GameObject* o = world.CreateObject("Background");
  auto* picture = o->AddComponent<engine::SpriteRenderer>();
  o->AddComponent<BackgroundScript>();
  engine::HeadlessRunner(world).Run(1);
  EXPECT_EQ(picture->sprite, nullptr);
  EXPECT_TRUE(engine::LogRing::Contains("needs a stage asset"));
}

}  // namespace
}  // namespace tempest::game::testing
