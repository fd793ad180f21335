// Audio benchmarks: what start-up pays for sound on the main thread, and how long the worker
// takes to synthesise every clip.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/clip_library.h"
#include "engine/audio/sound_synth.h"
#include "engine/core/log.h"

namespace {

using tempest::engine::ClipLibrary;

const std::filesystem::path kSounds = std::filesystem::path(TEMPEST_SOURCE_DIR) / "assets/sounds";

// What start-up pays on the main thread: every recipe read, nothing synthesised yet.
void BM_LoadSoundRecipes(benchmark::State& state) {
  tempest::engine::LogRing::SetEcho(false);
  for (auto _ : state) {
    ClipLibrary library;
    benchmark::DoNotOptimize(library.LoadDirectory(kSounds));
  }
  tempest::engine::LogRing::SetEcho(true);
}
BENCHMARK(BM_LoadSoundRecipes)->Unit(benchmark::kMillisecond);

// Every short clip read and synthesised on the worker, as a windowed start does (the music is
// made when its scene asks for it).
void BM_SynthesizeAllClips(benchmark::State& state) {
  tempest::engine::LogRing::SetEcho(false);
  for (auto _ : state) {
    ClipLibrary library;
    library.LoadDirectory(kSounds);
    library.MakeInBackground();
    library.WaitForBackground();
  }
  tempest::engine::LogRing::SetEcho(true);
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);

// The music loop, made on first use.
void BM_SynthesizeMusicLoop(benchmark::State& state) {
  tempest::engine::SoundParams params;
  tempest::engine::SoundParamsError error;
  if (!tempest::engine::LoadSoundParams(kSounds / "bgm.json", params, error)) {
    state.SkipWithError(error.ToString().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(tempest::engine::Synthesize(params, "bgm"));
}
BENCHMARK(BM_SynthesizeMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
