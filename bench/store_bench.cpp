// BM_SaveWallet: a wallet change stored durably, as the game makes one: a coin balance raised
// through the wallet's property, then the persistence manager's SavePlayerData on the SQLite
// store (one transaction, synced). Each save is timed on its own; median_us and p99_us are
// the median and the 99th percentile of one save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/sqlite_settings_store.h"
#include "game/data/game_setting_config.h"
#include "game/data/shared_values.h"
#include "game/store/data_save_load_manager.h"

namespace {

using namespace tempest;

void BM_SaveWallet(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "tempest-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  engine::LogRing::SetEcho(false);
  engine::SetSettings(std::make_unique<engine::SqliteSettingsStore>(dir + "/settings.db"));
  std::vector<double> micros;
  {
    game::GameSettingConfig settings;
    game::PlayerData wallet;
    game::IntValue day;
    engine::World world;
    auto object = std::make_unique<engine::GameObject>("DataSaveLoadManager");
    auto* manager = object->AddComponent<game::DataSaveLoadManager>();
    manager->gameSetting = &settings;
    manager->playerData = &wallet;
    manager->dayReward = &day;
    world.Adopt(std::move(object));
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      wallet.SetCoin(wallet.Coin() + 10);
      const bool saved = manager->SavePlayerData();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!saved) state.SkipWithError("the save failed");
      state.SetIterationTime(seconds);
      micros.push_back(seconds * 1e6);
    }
  }
  engine::SetSettings(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_SaveWallet)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
