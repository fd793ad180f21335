#pragma once
// A headless fight camera: the camera object as the fight scene holds it (Camera, CameraScript,
// CameraFocus and a CameraShaker that rests switched off) at 16:9, two stand-in fighters (the
// camera reads only their transforms) and a fight arena for pause.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_script.h"
#include "game/camera/camera_shaker.h"
#include "tests/game/fighter/test_arena.h"

namespace tempest::game::testing {

class CameraTest : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kStart{0.0f, 1.0f, -10.0f};

  CameraTest() {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
    engine::Screen::SetSize(1280, 720);
    auto cam = std::make_unique<engine::GameObject>("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition(kStart);
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    follow = cam->AddComponent<CameraScript>();
    follow->minZoomSize = 5.0f;
    follow->zoomSpeed = 2.0f;
    follow->moveSpeed = 8.0f;
    follow->offsetToStartZoom = 0.25f;
    follow->minCamX = -3.0f;
    follow->maxCamX = 3.0f;
    focus = cam->AddComponent<CameraFocus>();
    focus->lerpTime = 0.5f;
    shaker = cam->AddComponent<CameraShaker>();
    shaker->SetEnabled(false);
    world.Adopt(std::move(cam));
    player = Fighter("Player", -2.0f);
    enemy = Fighter("Enemy", 2.0f);
    auto match = std::make_unique<engine::GameObject>("Match");
    arena = match->AddComponent<TestArena>();
    world.Adopt(std::move(match));
  }

  engine::GameObject* Fighter(const char* name, float x) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform().SetPosition({x, 0.0f, 0.0f});
    return o;
  }
  // Hands both fighters over as the spawner does, then lets the camera have its first frame.
  void Follow() {
    follow->SetPlayerTransform(&player->transform());
    follow->SetEnemyTransform(&enemy->transform());
    Frames(1);
  }
  // The special-skill focus as the skill side runs it: game time frozen, the close-up and the
  // continuous shake around the caster; then the way back.
  void SkillFocusIn(engine::GameObject* caster, glm::vec3 offset) {
    world.time().timeScale = 0.0f;
    focus->ChangeToFocus(&caster->transform(), offset);
    shaker->SetLoop(caster->transform().position() + offset);
  }
  void SkillFocusOut() {
    focus->ChangeToNormal();
    shaker->EndLoop(focus->focusPosition);
    world.time().timeScale = 1.0f;
  }
  static void MoveTo(engine::GameObject* o, float x) { o->transform().SetPosition({x, 0.0f, 0.0f}); }

  void Frames(int n = 1) { engine::HeadlessRunner(world).Run(n); }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
  glm::vec3 At() const { return camera->transform().position(); }
  float Size() const { return camera->orthographicSize; }

  engine::World world;
  engine::Camera* camera = nullptr;
  CameraScript* follow = nullptr;
  CameraFocus* focus = nullptr;
  CameraShaker* shaker = nullptr;
  TestArena* arena = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* enemy = nullptr;
};

}  // namespace tempest::game::testing
