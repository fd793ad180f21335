// BM_MenuToFightReady: from the main menu, the loading overlay's whole road into a fight: Play,
// the fighters' art painted under the overlay, the fight scene loaded on top, its first frames,
// until the overlay is gone. BM_FightToMenu: Quit in a fight under way until the main menu has
// run its first frame. Both headless with the art made, as a window would have it; the overlay's
// 2.5 s of game time are ticked back to back, so the figure is the work, not the wait.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/content/asset_cache.h"
#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "game/art/game_art.h"
#include "game/data/scene_name.h"
#include "game/game_content.h"
#include "game/match/fight_launcher.h"
#include "game/match/game_controller.h"
#include "game/menu/loading_helper.h"
#include "game/menu/menu_controler.h"
#include "game/services/web_link.h"

namespace {

using namespace tempest;

engine::EngineHostOptions MenuHostOptions() {
  engine::LogRing::SetEcho(false);
  engine::EngineHostOptions options;
  options.registerContent = game::RegisterGameContent;
  options.registerArt = game::art::RegisterGameArt;
  options.art = true;
  return options;
}

// Ticks until `done` holds (for ten seconds at most: painters on workers may still be at work
// after many ticks); the ticks run, or -1.
template <class Done>
int TickUntil(engine::EngineHost& host, Done done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int ticks = 1; std::chrono::steady_clock::now() < give_up; ++ticks) {
    host.Tick(false);
    if (done()) return ticks;
  }
  return -1;
}

bool MenuReady() {
  const game::MenuControler* menu = game::MenuControler::instance.get();
  return menu && menu->appUrl.ends_with(game::kApplicationIdentifier);  // its first frame ran
}

void BM_MenuToFightReady(benchmark::State& state) {
  int ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineHost host(MenuHostOptions());
    host.LoadScene(game::SceneName::menuScene);
    TickUntil(host, MenuReady);
    game::FightOptions fight;
    fight.player = "Semrik";
    fight.enemy = "Ormund";
    std::string error;
    if (!game::PrepareFight(fight, engine::AssetCache::Shared(), error) || !game::LoadingHelper::Instance) {
      state.SkipWithError(error.empty() ? "no loading overlay in the main menu" : error.c_str());
      return;
    }
    state.ResumeTiming();
    game::LoadingHelper::Instance->Play();
    ticks = TickUntil(host, [] { return !game::LoadingHelper::IsLoading() && game::GameController::Instance; });
    if (ticks < 0) {
      state.SkipWithError("the fight never became ready");
      return;
    }
  }
  state.counters["ticks"] = ticks;
}
BENCHMARK(BM_MenuToFightReady)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FightToMenu(benchmark::State& state) {
  int ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineHost host(MenuHostOptions());
    game::FightOptions fight;
    std::string error;
    if (!game::OpenFight(fight, host, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < 180; ++i) host.Tick(false);
    state.ResumeTiming();
    game::GameController::Instance->Quit();
    ticks = TickUntil(host, MenuReady);
    if (ticks < 0) {
      state.SkipWithError("the main menu never opened");
      return;
    }
  }
  state.counters["ticks"] = ticks;
}
BENCHMARK(BM_FightToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
