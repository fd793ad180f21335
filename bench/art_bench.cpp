// Art generation: BM_GenerateStartupArt is what start-up waits for with character art on demand
// (menus, HUD, stages, shared effects, every character's portrait and skill icons);
// BM_GenerateCharacterArt is one character's fighter frames and coloured effects;
// BM_GenerateAllArt is everything for every shipped character. With TEMPEST_ART_SHEET=<file.png>
// in the environment, BM_GenerateAllArt also writes a contact sheet of everything, to look at;
// with TEMPEST_ROSTER_SHEET=<file.png>, a sheet of the roster side by side: each character's
// row of key poses, and every portrait.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/art/art_library.h"
#include "game/art/contact_sheet.h"
#include "game/art/game_art.h"

namespace {

using tempest::engine::art::ArtLibrary;
using namespace tempest::game::art;

// The library with the game's painters, from the shipped art files.
struct GameArt {
  ArtContent content;
  ArtLibrary library;
  GameArt() {
    tempest::engine::LogRing::SetEcho(false);
    content = ArtContent::Load(std::string(TEMPEST_SOURCE_DIR) + "/assets/art");
    RegisterArt(library, content);
  }
};

void Report(benchmark::State& state, const ArtLibrary& library) {
  state.counters["images"] = static_cast<double>(library.Images().size());
  state.counters["megapixels"] = static_cast<double>(library.PixelCount()) / 1e6;
}

void BM_GenerateStartupArt(benchmark::State& state) {
  GameArt art;
  for (auto _ : state) art.library.PaintStartUp();
  Report(state, art.library);
}
BENCHMARK(BM_GenerateStartupArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateCharacterArt(benchmark::State& state) {
  GameArt art;
  for (auto _ : state) {
    state.PauseTiming();
    art.library.PaintStartUp();
    state.ResumeTiming();
    art.library.EnsureCharacter(art.content.looks.front().name);
  }
  Report(state, art.library);
}
BENCHMARK(BM_GenerateCharacterArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateAllArt(benchmark::State& state) {
  GameArt art;
  for (auto _ : state) {
    art.library.PaintStartUp();
    art.library.EnsureAllCharacters();
  }
  Report(state, art.library);
  if (const char* sheet = std::getenv("TEMPEST_ART_SHEET")) WriteContactSheet(art.library.Images(), sheet);
  if (const char* sheet = std::getenv("TEMPEST_ROSTER_SHEET")) {
    ArtLibrary::ImageMap roster;
    for (const CharacterLook& ch : art.content.looks) {
      for (const char* frame : {"Idle/0", "Move/1", "Attack1/1", "Attack2/1", "Defend/0", "Skill1/1", "Start/0"})
        if (const auto* img = art.library.Find("fighter/" + ch.name + "/" + frame))
          roster["fighter/" + ch.name + "/" + frame] = *img;
      if (const auto* img = art.library.Find("ui/portrait/" + ch.name)) roster["ui/portrait/" + ch.name] = *img;
    }
    WriteContactSheet(roster, sheet);
  }
}
BENCHMARK(BM_GenerateAllArt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
