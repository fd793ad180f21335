// BM_AiFightFrame: one frame of a fight in which the template's enemy, on the hard record,
// fights the template's player fighter (kept from dying) with every behaviour it has: views,
// walks, combos, skills, run-aways and its timed behaviour routines.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/template_fighters.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "game/ai/ai.h"
#include "game/data/game_setting_config.h"
#include "game/fighter/player_controller.h"

namespace {

using namespace tempest;

void BM_AiFightFrame(benchmark::State& state) {
  engine::LogRing::SetEcho(false);
  bench::TemplateFighters fight(7, 2.0f);
  if (!fight.ok()) {
    state.SkipWithError("no fighter template");
    return;
  }
  fight.cache->Get<game::GameSettingConfig>("data/settings/game_setting.json")->botLevel = game::BotLevel::HARD;
  game::PlayerController* player = fight.player;
  game::PlayerController* enemy = fight.enemy;
  engine::HeadlessRunner runner(fight.world);
  runner.Run(5);
  player->isImmortal = true;
  enemy->GetComponent<game::AI>()->enemy = player;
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
