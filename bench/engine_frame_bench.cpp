// BM_EngineFrame: a frame of 1,000 objects, each with a per-frame component and a routine.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using namespace tempest::engine;

class Spinner : public ComponentOf<Spinner> {
 public:
  static constexpr const char* kTypeName = "Spinner";
  float angle = 0.0f;
  int ticks = 0;
  void Update() override { angle += 90.0f * Time().deltaTime; }
  Routine Pulse() {
    for (;;) {
      ++ticks;
      co_await WaitForSeconds{0.05f};
      co_await NextFrame{};
    }
  }
};

void BM_EngineFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  World world;
  for (int i = 0; i < objects; ++i) {
    auto* s = world.CreateObject("spinner")->AddComponent<Spinner>();
    s->StartRoutine(s->Pulse());
  }
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);  // reach steady play
  const auto allocsBefore = tempest::bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    ++frames;
  }
  const auto allocs = tempest::bench::AllocationCount() - allocsBefore;
  // Seconds per object per frame (shown with an SI prefix: "19n" is 19 ns).
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
