// BM_FighterFrame: one frame of two template fighters trading blows without an AI: the player's
// fighter walks in, runs its combo (with slides, hit casts and hit-stops), jumps, dashes and
// charges on a fixed loop while the other takes the hits and recovers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/anim/anim_content.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_content.h"
#include "engine/content/asset_cache.h"
#include "engine/content/template.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_content.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_content.h"
#include "game/fighter/player_controller.h"
#include "game/match/game_content.h"

namespace {

using namespace tempest;
using State = game::PlayerController::type_state;

// The player's moves by frame of a 4-second loop.
void Drive(game::PlayerController& p, const game::PlayerController& target, int frame) {
  const int t = frame % 240;
  const float gap = target.transform().position().x - p.transform().position().x;
  if (t < 60) {
    if (gap > 1.1f) p.ProcessMoveRight(); else p.StopMove();
  } else if (t < 150) {
    p.isDoingCombo = true;
  } else if (t == 150) {
    p.isDoingCombo = false;
    p.ChangeToIdle();
    p.Jump();
  } else if (t == 175) {
    p.Jump();
  } else if (t == 200) {
    p.ChangeDirection("left");
    p.DashAttack();
  } else if (t == 215) {
    p.ChangeToIdle();
    p.ChangeToCharge();
  } else if (t == 239) {
    p.UnCharge();
    // Back to the start line so every loop plays the same.
    p.transform().SetPosition({-2.0f, p.transform().position().y, 0.0f});
  }
}

void BM_FighterFrame(benchmark::State& state) {
  engine::LogRing::SetEcho(false);
  engine::ContentRegistry registry;
  engine::RegisterPhysicsContent(registry);
  engine::RegisterRenderContent(registry);
  engine::RegisterAnimContent(registry);
  engine::RegisterAudioContent(registry);
  engine::RegisterUiContent(registry);
  game::RegisterGameContent(registry);
  engine::AssetCache cache(std::string(TEMPEST_SOURCE_DIR) + "/assets", registry);
  const auto* tmpl = dynamic_cast<const engine::Template*>(cache.Load("templates/fighters/tarvo.json"));
  if (!tmpl || !tmpl->root()) {
    state.SkipWithError("no fighter template");
    return;
  }
  engine::SpriteLibrary sprites;  // empty: the fighters' sprites are missing, and said so once
  engine::World world(3);
  world.AddSystem<engine::InputSystem>();
  world.AddSystem<engine::PhysicsWorld>();
  engine::AnimationSystem::Of(world);
  auto ground = std::make_unique<engine::GameObject>("Ground");
  ground->SetTag("Ground");
  ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
  ground->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<engine::BoxCollider2D>(glm::vec2(60.0f, 1.0f));
  world.Adopt(std::move(ground));
  auto* player = world.Instantiate(*tmpl->root(), {-2.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 0, 0}))
                     ->GetComponent<game::PlayerController>();
  auto* target = world.Instantiate(*tmpl->root(), {1.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 180, 0}))
                     ->GetComponent<game::PlayerController>();
  player->currentTypeObject = game::type_object::PLAYER;
  target->currentTypeObject = game::type_object::ENEMY;
  engine::HeadlessRunner runner(world);
  int frame = 0;
  auto tick = [&] {
    target->health->value = target->max_health->value;  // keeps taking hits, never dies
    Drive(*player, *target, frame++);
    runner.Run(1);
  };
  for (int i = 0; i < 240 * 5; ++i) tick();  // five loops: every buffer and pool has its size
  const auto allocsBefore = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    tick();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(frames);
  engine::LogRing::SetEcho(true);
}
BENCHMARK(BM_FighterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
