// Render benchmarks: submitting a frame of sprites (null backend: visibility, culling, sorting
// and vertex building; offscreen: the same through SDL's software renderer).
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/game_art.h"

namespace {

using namespace tempest::engine;

// 1,000 sprites of four sizes on three layers, spread over the view, with a few off screen.
void BuildScene(World& world, SpriteLibrary& sprites) {
  // Shifting 32 left by i gives sides of 32, 64, 128 and 256 pixels.
  const Sprite* shapes[4];
  for (int i = 0; i < 4; ++i) {
    const int size = 32 << i;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, 200);
    shapes[i] = sprites.Add("bench/" + std::to_string(size), size, size, px.data());
  }
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5.0f;
  const char* layers[] = {"Background", "Character", "Effect"};
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = world.CreateObject("sprite");
    // A grid of 40 columns by 25 rows, x from -10 to 9.5 and y from -5 to 4.6. Sprite 85 is column
    // 5 of row 2 and lands at (-7.5, -4.2). The half-height of 5 means a half-width of about 8.9
    // at 1280 by 720, so the outermost columns have their centres outside the view.
    o->transform().SetPosition({static_cast<float>(i % 40) * 0.5f - 10.0f,
                                static_cast<float>(i / 40) * 0.4f - 5.0f, 0.0f});
    o->transform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(i * 7 % 360)});
    auto* r = o->AddComponent<SpriteRenderer>();
    // Cycles of 4 and 3 share no factor, so sizes and layers meet in all twelve pairings, and
    // sprites made one after another differ in both.
    r->sprite = shapes[i % 4];
    r->SetSortingLayerName(layers[i % 3]);
    // 37 leaves 4 when divided by 11, so the orders run 0, 4, 8, 1, 5 and on through all eleven
    // values instead of rising with i.
    r->sortingOrder = (i * 37) % 11;
    r->flipX = (i & 1) != 0;
  }
}

// The warm-up steps the whole world, but the timed loop calls just the renderer's two phases,
// which keeps the rest of a world step out of the result. The scene must be built before this is
// called.
void RunFrames(benchmark::State& state, World& world, RendererSystem& system) {
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);  // textures made, vectors grown
  const auto allocsBefore = tempest::bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    system.AfterLateUpdate();
    system.Draw();
    ++frames;
  }
  const auto allocs = tempest::bench::AllocationCount() - allocsBefore;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["quads"] = system.stats().quads;
  state.counters["batches"] = system.stats().batches;
}

void BM_DrawSprites(benchmark::State& state) {
  LogRing::SetEcho(false);
  // The renderer system is given this library's address, so the library is declared before the
  // world and destroyed after it.
  SpriteLibrary sprites;
  World world;
  auto& system = world.AddSystem<RendererSystem>(nullptr, &sprites);
  BuildScene(world, sprites);
  RunFrames(state, world, system);
}
BENCHMARK(BM_DrawSprites)->Unit(benchmark::kMicrosecond);

void BM_DrawSpritesSoftware(benchmark::State& state) {
  LogRing::SetEcho(false);
  SpriteLibrary sprites;
  World world;
  auto backend = SdlRenderBackend::Offscreen(1280, 720);
  // Tested before the pointer is moved into the system below, which leaves it empty.
  if (!backend) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  auto& system = world.AddSystem<RendererSystem>(std::move(backend), &sprites);
  BuildScene(world, sprites);
  RunFrames(state, world, system);
}
BENCHMARK(BM_DrawSpritesSoftware)->Unit(benchmark::kMillisecond);

void BM_Particles(benchmark::State& state) {
  LogRing::SetEcho(false);
  SpriteLibrary sprites;
  World world;
  auto& system = world.AddSystem<RendererSystem>(nullptr, &sprites);
  GameObject* cam = world.CreateObject("Main Camera");
  cam->AddComponent<Camera>();
  for (int i = 0; i < 20; ++i) {
    auto* ps = world.CreateObject("sparks")->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->rateOverTime = 100.0f;
    ps->startLifetime = 0.5f;
    ps->spreadAngle = 360.0f;
    ps->gravityModifier = 1.0f;
  }
  RunFrames(state, world, system);  // 20 emitters × about 50 living particles
}
BENCHMARK(BM_Particles)->Unit(benchmark::kMicrosecond);

// The renderer's share of start-up, from art already made: packing into atlas pages, the upload
// through SDL's software renderer and the first frame.
void BM_FirstFrameFromArt(benchmark::State& state) {
  LogRing::SetEcho(false);
  const std::string dir = std::string(TEMPEST_SOURCE_DIR) + "/assets/art";
  art::ArtLibrary art;
  tempest::game::art::RegisterArt(art, tempest::game::art::ArtContent::Load(dir));
  // Painting is done once, ahead of the loop, so it is not in the measured time.
  art.PaintAll();
  for (auto _ : state) {
    // A new library and world on each pass make the packing and upload happen again; tearing them
    // down is timed too.
    SpriteLibrary sprites;
    sprites.AddImages(art.Images());
    World world;
    world.AddSystem<RendererSystem>(SdlRenderBackend::Offscreen(1280, 720), &sprites);
    world.CreateObject("Main Camera")->AddComponent<Camera>();
    world.CreateObject("ground")->AddComponent<SpriteRenderer>()->SetSprite("stage/0/ground");
    // There is no warm-up as in RunFrames, because the one-off costs of a first frame are the
    // subject here.
    world.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FirstFrameFromArt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
