// BM_SettingsSave: one SetInt and a Save on the SQLite settings store (one durable transaction).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/sqlite_settings_store.h"

namespace {

void BM_SettingsSave(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "tempest-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  {
    tempest::engine::SqliteSettingsStore store(dir + "/settings.db");
    std::int32_t n = 0;
    for (auto _ : state) {
      store.SetInt("NumGamePlayed", ++n);
      benchmark::DoNotOptimize(store.Save());
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SettingsSave);

}  // namespace
