// BM_HeadlessMatch: the bot's headless match as `tempest --headless --fight` runs it (the host
// made, the match played to its end, all torn down), untraced (arg 0) and with a trace line
// written to a file every tick (arg 1): the cost of tracing is the difference. BM_TraceLine is
// one line's cost alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/replay/trace_writer.h"
#include "game/debug/fight_session.h"
#include "game/game_content.h"

namespace {

using namespace tempest;

void BM_HeadlessMatch(benchmark::State& state) {
  engine::LogRing::SetEcho(false);
  const bool traced = state.range(0) != 0;
  const std::string tracePath = (std::filesystem::temp_directory_path() / "tempest_bench_trace.jsonl").string();
  long long ticks = 0;
  for (auto _ : state) {
    engine::EngineHostOptions options;
    options.registerContent = game::RegisterGameContent;
    options.seed = 3;
    auto host = std::make_unique<engine::EngineHost>(options);
    auto session = std::make_unique<game::FightSession>(*host);
    game::FightRunOptions run;
    run.seed = 3;
    run.record = false;
    run.maxSeconds = 60.0;
    if (traced) run.tracePath = tracePath;
    std::string error;
    if (!session->Open(run, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    ticks += session->Run().ticks;
    session.reset();
    host.reset();
  }
  state.counters["ticks"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
  std::filesystem::remove(tracePath);
}
BENCHMARK(BM_HeadlessMatch)->Arg(0)->Arg(1)->ArgName("traced")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// One trace line of a fight under way (both fighters, no skill objects), without the file.
void BM_TraceLine(benchmark::State& state) {
  engine::LogRing::SetEcho(false);
  engine::EngineHostOptions options;
  options.registerContent = game::RegisterGameContent;
  engine::EngineHost host(options);
  game::FightSession session(host);
  game::FightRunOptions run;
  run.record = false;
  std::string error;
  if (!session.Open(run, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 300; ++i) host.Tick(false);
  engine::TraceWriter writer;
  std::size_t bytes = 0;
  for (auto _ : state) bytes += writer.Line(host.world(), 300).size();
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TraceLine)->Unit(benchmark::kMicrosecond);

}  // namespace
