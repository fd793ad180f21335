// BM_FighterFrame: one frame of two template fighters trading blows without an AI: the player's
// fighter walks in, runs its combo (with slides, hit casts and hit-stops), jumps, dashes and
// charges on a fixed loop while the other takes the hits and recovers.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/template_fighters.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "game/fighter/player_controller.h"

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
  bench::TemplateFighters fight(3, 1.0f);
  if (!fight.ok()) {
    state.SkipWithError("no fighter template");
    return;
  }
  game::PlayerController* player = fight.player;
  game::PlayerController* target = fight.enemy;
  engine::HeadlessRunner runner(fight.world);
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
