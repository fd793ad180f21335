// Art generation: BM_GenerateSharedArt is every group that is no character's (menus, HUD,
// stages, shared effects, every character's portrait and skill icons), which start-up once
// painted before the first frame; BM_GenerateMenuArt is what the main menu's first frame waits
// for (the menus' pictures and its two portraits); BM_GenerateCharacterArt is one character's
// fighter frames and coloured effects;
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

void BM_GenerateSharedArt(benchmark::State& state) {
  GameArt art;
  std::vector<std::string> shared = art.library.Groups();
  for (const CharacterLook& ch : art.content.looks) std::erase(shared, ch.name);
  for (auto _ : state) {
    art.library.Clear();
    for (const std::string& group : shared) art.library.Ensure(group);
  }
  Report(state, art.library);
}
BENCHMARK(BM_GenerateSharedArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateMenuArt(benchmark::State& state) {
  GameArt art;
  for (auto _ : state) {
    art.library.Clear();
    for (const char* group : {kUiGroup, "ui/portrait/tarvo", "ui/portrait/semrik"}) art.library.Ensure(group);
  }
  Report(state, art.library);
}
BENCHMARK(BM_GenerateMenuArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateCharacterArt(benchmark::State& state) {
  GameArt art;
  for (auto _ : state) {
    art.library.Clear();
    art.library.Ensure(art.content.looks.front().name);
  }
  Report(state, art.library);
}
BENCHMARK(BM_GenerateCharacterArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateAllArt(benchmark::State& state) {
  GameArt art;
  for (auto _ : state) {
    art.library.Clear();
    art.library.PaintAll();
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
