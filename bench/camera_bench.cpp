// Fight camera benchmark: one frame of the follow camera framing two fighters that keep
// walking apart and together (slides and zooms every frame) while the shaker shakes on.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_script.h"
#include "game/camera/camera_shaker.h"

namespace {

using namespace tempest;

void BM_FightCameraFrame(benchmark::State& state) {
  engine::LogRing::SetEcho(false);
  engine::Screen::SetSize(1280, 720);
  engine::World world;
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->transform().SetPosition({0, 1, -10});
  cam->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
  auto* follow = cam->AddComponent<game::CameraScript>();
  cam->AddComponent<game::CameraFocus>();
  auto* shaker = cam->AddComponent<game::CameraShaker>();
  engine::GameObject* player = world.CreateObject("Player");
  engine::GameObject* enemy = world.CreateObject("Enemy");
  follow->SetPlayerTransform(&player->transform());
  follow->SetEnemyTransform(&enemy->transform());
  // Centres the shake on the point where the camera was placed above.
  shaker->SetLoop({0, 1, -10});
  float t = 0.0f;
  auto step = [&] {
    // Moves simulated time by the same 1/60 s that the world steps, so the fighters' path depends
    // on the frame count and not on how fast the machine runs.
    t += 1.0f / 60.0f;
    // Swings between -2 and 14. At 14 the player stands at -14 and the enemy near 14; below zero
    // the two have swapped sides. The enemy's extra sway runs at another rate, so the gap differs
    // from one sweep to the next.
    const float spread = 6.0f + 8.0f * std::sin(t * 0.7f);
    player->transform().SetPosition({-spread, 0, 0});
    enemy->transform().SetPosition({spread + 2.0f * std::sin(t * 1.3f), 0, 0});
    world.Step(1.0f / 60.0f);
  };
  // Ten frames run before the count is read, which keeps first-frame allocations out of the
  // average.
  for (int i = 0; i < 10; ++i) step();
  const auto allocsBefore = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_FightCameraFrame);

}  // namespace
