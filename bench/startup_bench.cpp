// Start-up: BM_StartupToFirstFrame is a windowed fight's road to its first frame as far as the
// pictures go: the art files read, the fight's groups (both fighters, the shared effects, the
// stage) painted ahead on workers, the HUD's on first use, packed into atlas pages, uploaded
// through SDL's software renderer and a fight-like scene drawn once.
// BM_StartupToFirstHeadlessTick is a headless fight's, whole: in a fresh process (forked, so no
// content is cached yet), the host made, the fight opened and its first tick run.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/engine_host.h"
#include "engine/render/art/art_feed.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/game_art.h"
#include "game/game_content.h"
#include "game/match/fight_launcher.h"

namespace {

using namespace tempest;
using namespace tempest::engine;

// The art files read, `groups` painted ahead on workers, and a world with a camera drawn once
// through SDL's software renderer after `populate` has filled it.
template <class Populate>
void DrawFirstFrame(benchmark::State& state, const std::vector<std::string>& groups, Populate populate) {
  LogRing::SetEcho(false);
  const std::string dir = std::string(TEMPEST_SOURCE_DIR) + "/assets/art";
  for (auto _ : state) {
    const auto content = game::art::ArtContent::Load(dir);
    art::ArtLibrary art;
    game::art::RegisterArt(art, content);
    SpriteLibrary sprites;
    art::ArtFeed feed(art, sprites);
    feed.PaintAhead(groups);
    World world;
    auto& system = world.AddSystem<RendererSystem>(SdlRenderBackend::Offscreen(1280, 720), &sprites);
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    populate(world, content);
    world.Step(1.0f / 60.0f);
    state.counters["pages"] = sprites.pageCount();
    state.counters["sprites"] = sprites.spriteCount();
    state.counters["quads"] = system.stats().quads;
  }
}

void AddSprite(World& world, const std::string& sprite, const char* layer) {
  auto* r = world.CreateObject(sprite)->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  if (layer) r->SetSortingLayerName(layer);
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  const auto looks = game::art::ArtContent::Load(std::string(TEMPEST_SOURCE_DIR) + "/assets/art").looks;
  DrawFirstFrame(state, {looks[0].name, looks[1].name, game::art::kSharedEffectsGroup, game::art::StageGroup(0)},
                 [](World& world, const game::art::ArtContent& content) {
                   const auto& looks = content.looks;
                   for (const char* layer : {"sky", "far", "mid", "ground"})
                     AddSprite(world, std::string("stage/0/") + layer, "Background");
                   for (int i = 0; i < 2; ++i) {
                     GameObject* f = world.CreateObject("fighter");
                     f->transform().SetPosition({i == 0 ? -2.0f : 2.0f, -1.0f, 0.0f});
                     auto* r = f->AddComponent<SpriteRenderer>();
                     r->SetSprite("fighter/" + looks[i].name + "/Idle/0");
                     r->SetSortingLayerName("Character");
                   }
                   for (const std::string& hud :
                        {std::string("ui/bar_frame"), "ui/skill/" + looks[0].name + "/1", "ui/portrait/" + looks[0].name})
                     AddSprite(world, hud, nullptr);
                 });
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The main menu's first frame, where `./play` starts: its own groups painted ahead and the
// pictures its scene shows.
void BM_MenuStartupToFirstFrame(benchmark::State& state) {
  DrawFirstFrame(state, game::art::MenuArt(), [](World& world, const game::art::ArtContent&) {
    for (const char* layer : {"sky", "far"}) AddSprite(world, std::string("stage/0/") + layer, "Background");
    for (const char* ui : {"ui/button_rect/blue", "ui/button_rect/orange", "ui/coin", "ui/icon/close", "ui/icon/play",
                           "ui/icon/settings", "ui/portrait/semrik", "ui/portrait/tarvo", "ui/prize_wheel",
                           "ui/star_filled"})
      AddSprite(world, ui, nullptr);
  });
}
BENCHMARK(BM_MenuStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seconds from nothing to a headless fight's first tick, measured in a child process; -1 when
// the child fails.
double HeadlessStartInChild() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1.0;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    LogRing::SetEcho(false);
    const auto start = std::chrono::steady_clock::now();
    EngineHostOptions options;
    options.registerContent = game::RegisterGameContent;
    options.registerArt = game::art::RegisterGameArt;
    game::FightOptions fight;
    fight.player = "tarvo";
    fight.enemy = "semrik";
    options.artAhead = game::FightSceneArt(fight);  // as the command line's fight: unused headless
    EngineHost host(options);
    std::string error;
    double seconds = -1.0;
    if (game::OpenFight(fight, host, error)) {
      host.Tick(false);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const bool sent = write(pipeEnds[1], &seconds, sizeof seconds) == sizeof seconds;
    _exit(sent ? 0 : 1);
  }
  close(pipeEnds[1]);
  double seconds = -1.0;
  if (child < 0 || read(pipeEnds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1.0;
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return seconds;
}

void BM_StartupToFirstHeadlessTick(benchmark::State& state) {
  for (auto _ : state) {
    const double seconds = HeadlessStartInChild();
    if (seconds < 0.0) {
      state.SkipWithError("the headless fight did not start");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartupToFirstHeadlessTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
