// Art generation: BM_GenerateStartupArt is what start-up waits for with character art on demand
// (menus, HUD, stages, shared effects, every character's portrait and skill icons);
// BM_GenerateCharacterArt is one character's fighter frames and coloured effects;
// BM_GenerateAllArt is everything for every shipped character (Generate's default). With TEMPEST_ART_SHEET=<file.png> in
// the environment, BM_GenerateAllArt also writes a contact sheet of everything, to look at.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/art/art_library.h"
#include "engine/render/art/contact_sheet.h"

namespace {

using namespace tempest::engine::art;

struct Content {
  PoseLibrary poses;
  std::vector<CharacterLook> looks;
  std::vector<StageLook> stages = DefaultStages();
  Content() {
    tempest::engine::LogRing::SetEcho(false);
    const std::string dir = std::string(TEMPEST_SOURCE_DIR) + "/assets/art/";
    poses.LoadFile(dir + "poses.json");
    looks = LoadLooks(dir + "looks.json");
  }
};

void Report(benchmark::State& state, const ArtLibrary& library) {
  state.counters["images"] = static_cast<double>(library.Images().size());
  state.counters["megapixels"] = static_cast<double>(library.PixelCount()) / 1e6;
}

void BM_GenerateStartupArt(benchmark::State& state) {
  const Content content;
  ArtLibrary library;
  for (auto _ : state) library.Generate(content.looks, content.poses, content.stages, CharacterArt::OnDemand);
  Report(state, library);
}
BENCHMARK(BM_GenerateStartupArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateCharacterArt(benchmark::State& state) {
  const Content content;
  ArtLibrary library;
  for (auto _ : state) {
    state.PauseTiming();
    library.Generate(content.looks, content.poses, content.stages, CharacterArt::OnDemand);
    state.ResumeTiming();
    library.EnsureCharacter(content.looks.front().name);
  }
  Report(state, library);
}
BENCHMARK(BM_GenerateCharacterArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateAllArt(benchmark::State& state) {
  const Content content;
  ArtLibrary library;
  for (auto _ : state) {
    library.Generate(content.looks, content.poses, content.stages);
  }
  Report(state, library);
  if (const char* sheet = std::getenv("TEMPEST_ART_SHEET")) WriteContactSheet(library.Images(), sheet);
}
BENCHMARK(BM_GenerateAllArt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
