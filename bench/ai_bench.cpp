// BM_AiFightFrame: one frame of a fight in which the template's enemy, on the hard record,
// fights the template's player fighter (kept from dying) with every behaviour it has: views,
// walks, combos, skills, run-aways and its timed behaviour routines.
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
#include "game/ai/ai.h"
#include "game/data/game_setting_config.h"
#include "game/fighter/player_controller.h"
#include "game/match/game_content.h"

namespace {

using namespace tempest;

void BM_AiFightFrame(benchmark::State& state) {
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
  cache.Get<game::GameSettingConfig>("data/settings/game_setting.json")->botLevel = game::BotLevel::HARD;

  engine::SpriteLibrary sprites;  // empty: each missing frame is said once, not every frame
  engine::World world(7);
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
  auto* enemy = world.Instantiate(*tmpl->root(), {2.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 180, 0}))
                    ->GetComponent<game::PlayerController>();
  player->currentTypeObject = game::type_object::PLAYER;
  enemy->currentTypeObject = game::type_object::ENEMY;
  engine::HeadlessRunner runner(world);
  runner.Run(5);
  player->isImmortal = true;
  enemy->aiController->enemy = player;
  enemy->ActiveAI();
  runner.Run(60 * 60);  // a minute: every behaviour has run and every pool has its size

  const auto allocsBefore = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    runner.Run(1);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(frames);
  engine::LogRing::SetEcho(true);
}
BENCHMARK(BM_AiFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
