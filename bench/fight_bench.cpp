// BM_FightFrame: one tick of the whole fight, headless: both fighters, the enemy's AI, the bot
// on the player's touch pad, the HUD and the camera. Health is made bottomless once the fight
// has started, so the measured frames are all steady play, never the result panel.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/content/asset_cache.h"
#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/input/input_system.h"
#include "game/art/game_art.h"
#include "game/data/asset_paths.h"
#include "game/data/shared_values.h"
#include "game/match/fight_bot.h"
#include "game/match/fight_launcher.h"
#include "game/game_content.h"

namespace {

using namespace tempest;

void BM_FightFrame(benchmark::State& state) {
  engine::LogRing::SetEcho(false);
  engine::EngineHostOptions options;
  options.registerContent = game::RegisterGameContent;
  options.art = true;  // sprites to show, as in the window: frames and bounds are part of the cost
  options.registerArt = game::art::RegisterGameArt;
  game::FightOptions fight;
  fight.level = game::BotLevel::HARD;
  options.characterArt = game::FightArt(fight);
  engine::EngineHost host(options);
  std::string error;
  if (!game::OpenFight(fight, host, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  game::FightBot bot(*host.input().scripted(), 1);
  engine::AssetCache& cache = engine::AssetCache::Shared();
  game::FloatValue* health[] = {cache.Get<game::FloatValue>(game::asset_paths::kPlayerHealth),
                                cache.Get<game::FloatValue>(game::asset_paths::kEnemyHealth)};
  auto tick = [&] {
    host.Tick(false);
    bot.Tick();
  };
  for (int i = 0; i < 180; ++i) tick();  // the ready text, then the fight under way
  for (game::FloatValue* h : health)
    if (h) h->value = 1.0e9f;
  for (int i = 0; i < 6000; ++i) tick();  // every state has been entered: caches are full
  // Allocations are counted over a fixed stretch of play, apart from the timed loop, whose own
  // bookkeeping allocates.
  constexpr int kCounted = 6000;
  const auto allocsBefore = bench::AllocationCount();
  for (int i = 0; i < kCounted; ++i) tick();
  const auto allocs = bench::AllocationCount() - allocsBefore;
  for (auto _ : state) tick();
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / kCounted;
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
