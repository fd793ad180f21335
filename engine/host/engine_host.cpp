/*
 * Builds the engine for one run and drives its ticks. Setup goes from window to content, art,
 * world and systems, each stage using what the earlier ones made, and teardown drops the world
 * first. Run decides how many ticks are due and which of them draw; Tick always advances the world
 * by the same fixed step, so real time affects only how often it is called.
 */
#include "engine/host/engine_host.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/anim/anim_content.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/audio/silent_mixer.h"
#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/project_settings.h"
#include "engine/content/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/tick_clock.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input_backend.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/sdl_input_pump.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/user_paths.h"
#include "engine/render/art/art_library.h"
#include "engine/render/material.h"
#include "engine/render/render_content.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/sdl_dev_overlay.h"
#include "engine/ui/ui_content.h"
#include "engine/ui/ui_system.h"

namespace tempest::engine {
namespace {

// The steady clock never jumps back when the system time is changed. Its starting point is
// arbitrary, so only differences between two readings mean anything.
double Seconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

namespace {
EngineHost* g_current = nullptr;
}  // namespace

EngineHost* EngineHost::Current() { return g_current; }

// When the window can't be made the constructor stops early and the world, input and renderer stay
// null, so callers must check ok() before using them. Content and art come before the world
// because its systems and scenes are set up from them.
EngineHost::EngineHost(const EngineHostOptions& options) {
  g_current = this;
  if (!options.headless) {
    SdlWindow::Options w;
    w.hidden = options.hiddenWindow;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    window_ = SdlWindow::Create(w);
    if (!window_) {
      ok_ = false;
      return;
    }
  }
  SetUpContent(options);
  if (window_ || options.art) SetUpArt(options);
  world_ = std::make_unique<World>(options.seed);
  SetUpSystems(options);
  RegisterContentScenes(*world_, AssetCache::Shared());
}

EngineHost::~EngineHost() {
  if (g_current == this) g_current = nullptr;
  // The renderer system holds a plain pointer to sprites_, and the art feed paints into the same
  // library, so both must be gone before it is. The window is declared ahead of them all and is
  // freed after them.
  world_.reset();  // components leave their systems before the libraries go
  artFeed_.reset();
  sprites_.reset();
}

void EngineHost::SetUpContent(const EngineHostOptions& options) {
  ContentRegistry& registry = ContentRegistry::Shared();
  RegisterPhysicsContent(registry);
  RegisterRenderContent(registry);
  RegisterAnimContent(registry);
  RegisterAudioContent(registry);
  RegisterUiContent(registry);
  // The engine's own types are registered before the game's callback runs, so the callback can
  // count on them being there.
  if (options.registerContent) options.registerContent(registry);
  const ProjectSettings& project = AssetCache::Shared().project();
  SortingLayers::Set(project.sortingLayers);
  ApplyProjectPhysics(project);
  Material::Register("Art/Materials/GhostMaterial", Material(Shader::Find("Spine/SkeletonGhost")));
}

void EngineHost::SetUpArt(const EngineHostOptions& options) {
  art_ = std::make_unique<art::ArtLibrary>();
  // The painters must be in the library before PaintAhead puts workers on the groups.
  if (options.registerArt) options.registerArt(*art_);
  sprites_ = std::make_unique<SpriteLibrary>();
  artFeed_ = std::make_unique<art::ArtFeed>(*art_, *sprites_);
  artFeed_->PaintAhead(options.artAhead);
}

void EngineHost::EnsureArt(std::string_view group) {
  if (artFeed_) artFeed_->Ensure(group);
}

void EngineHost::PaintArtAsync(const std::vector<std::string>& groups) {
  if (artFeed_) artFeed_->PaintAhead(groups);
}

// A run without art has nothing to wait for and is ready at once.
bool EngineHost::ArtReady() { return !artFeed_ || artFeed_->Ready(); }

// The order of the AddSystem calls is the order systems run in within each phase of World::Step.
// Input comes first also because the UI is given a pointer to its state. Without a window, input
// and drawing get a null backend.
void EngineHost::SetUpSystems(const EngineHostOptions& options) {
  World& w = *world_;
  std::unique_ptr<InputBackend> inputBackend;
  if (window_) inputBackend = std::make_unique<SdlInputBackend>(window_.get());
  input_ = &w.AddSystem<InputSystem>(std::move(inputBackend));
  w.AddSystem<PhysicsWorld>();
  w.AddSystem<UiSystem>(w, &input_->state());
  w.AddSystem<AnimationSystem>(w);
  std::unique_ptr<AudioBackend> audio;
  if (options.headless)
    audio = std::make_unique<SilentMixer>();
  else
    audio = SdlMixerBackend::OpenOrSilent();
  auto& sound = w.AddSystem<AudioSystem>(w.time(), std::move(audio));
  // Only the recipes before the first frame; a device's clips are synthesised on a worker, a
  // silent backend's are lengths read off the recipes when first played.
  sound.clips().LoadDirectory(std::filesystem::path(AssetsRoot()) / "sounds");
  if (sound.backend().MakesSound()) sound.clips().MakeInBackground();
  std::unique_ptr<RenderBackend> video;
  if (window_) video = SdlRenderBackend::ForWindow(*window_, options.vsync);
  // Taken before the move below empties `video`. It is null without a window or with another kind
  // of backend, and then no overlay is added.
  auto* sdlVideo = dynamic_cast<SdlRenderBackend*>(video.get());
  renderer_ = &w.AddSystem<RendererSystem>(std::move(video), sprites_.get());
  // A group's pixels go to the textures as soon as it is painted: its CPU copy never waits.
  if (artFeed_) artFeed_->SetAfterTakeIn([this] { renderer_->UploadAtlas(); });
  if (window_ && sdlVideo) w.AddSystem<SdlDevOverlay>(w, *window_, *sdlVideo);
}

void EngineHost::LoadScene(const std::string& name) { world_->scenes().LoadScene(name); }

// The step is fixed whatever the real time, so the same number of ticks covers the same unscaled
// game time on a slow machine or a fast one.
void EngineHost::Tick(bool draw) {
  renderer_->SetDrawEnabled(draw);
  world_->Step(static_cast<float>(TickClock::kTick));
}

long long EngineHost::Run(const LoopOptions& loop) {
  long long ticks = 0;
  auto done = [&] { return loop.maxTicks > 0 && ticks >= loop.maxTicks; };
  auto tickOnce = [&](bool draw) {
    // The last tick is known before it runs, since the screenshot has to be requested ahead of the
    // drawing it captures. With maxTicks 3, the call that starts at ticks 2 is the last and draws
    // even if not asked to.
    const bool last = loop.maxTicks > 0 && ticks + 1 == loop.maxTicks;
    if (last && !loop.screenshotPath.empty()) renderer_->RequestScreenshot(loop.screenshotPath);
    Tick(draw || last);
    ++ticks;
    // Read once per tick: the key's press belongs to the tick that saw it, however many
    // passes of the loop go by before the next one.
    if (window_ && input_->state().GetKeyDown(Key::F12)) {
      const std::string path = UserDataDir() + "/screenshot-" + std::to_string(++screenshotCount_) + ".png";
      renderer_->RequestScreenshot(path);
      Log("Screenshot: " + path);
    }
    // Once the game has asked to quit, afterTick is not called for that tick.
    return !world_->quitRequested() && (!loop.afterTick || loop.afterTick());
  };
  if (!window_) {
    // Headless ticks run back to back without sleeping, and only a last tick set by maxTicks
    // draws.
    while (!done())
      if (!tickOnce(false)) break;
    return ticks;
  }
  TickClock clock;
  double before = Seconds();
  while (!done() && !SdlInputPump::Get().quitRequested()) {
    const double now = Seconds();
    // Read again on every pass, so a frame rate changed by the game takes effect while the loop
    // runs.
    clock.SetTargetFrameRate(world_->time().targetFrameRate);
    int due = clock.Advance(now - before);
    before = now;
    // Under a screenshot run every tick is drawn, so the picture never depends on timing.
    if (!loop.screenshotPath.empty()) due = 1;
    bool keepGoing = true;
    // Only the final tick of a batch draws: with 3 due, the first two just catch up. done() also
    // ends a batch early: at tick 9 of 10 with 3 due, one tick runs, and it draws because it is
    // the last.
    for (int i = 0; i < due && keepGoing && !done(); ++i) keepGoing = tickOnce(i == due - 1);
    if (!keepGoing) break;
    // With nothing due yet, a short sleep keeps the loop from using a whole core while it waits.
    if (due == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ticks;
}

}  // namespace tempest::engine
