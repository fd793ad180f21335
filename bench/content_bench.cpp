// Content loading: every shipped file, as the content check and a cold start read them.
#include <benchmark/benchmark.h>

#include "engine/content/content_check.h"
#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "engine/host/engine_host.h"
#include "game/game_content.h"

namespace {

void BM_LoadAllContent(benchmark::State& state) {
  tempest::engine::LogRing::SetEcho(false);
  tempest::engine::EngineHostOptions options;
  options.registerContent = tempest::game::RegisterGameContent;
  tempest::engine::EngineHost host(options);  // every module's content types, as the program has them
  const std::string root = tempest::engine::AssetsRoot();
  std::size_t errors = 0;
  for (auto _ : state) {
    // A fresh cache each time: every file is read, parsed and built again.
    errors = tempest::engine::CheckContent(root).size();
    benchmark::DoNotOptimize(errors);
  }
  state.counters["errors"] = static_cast<double>(errors);
  tempest::engine::LogRing::SetEcho(true);
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
