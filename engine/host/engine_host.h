#pragma once
// EngineHost: puts the engine together for one run: project settings, content registration,
// the game's generated art, sounds, and the world with its frame systems in order (input,
// physics, UI, animation, audio, drawing), with a window or headless.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/art/art_feed.h"
#include "engine/render/art/art_library.h"

namespace tempest::engine {

class ContentRegistry;
class InputSystem;
class RendererSystem;
class SdlWindow;
class SpriteLibrary;

struct EngineHostOptions {
  /// No window, no sound device: everything but pixels and speakers still runs.
  bool headless = true;
  /// Generate the art even headless (bounds of sprites; screenshots need a window).
  bool art = false;
  bool vsync = true;
  /// Make the window without showing it (screenshots under a virtual display).
  bool hiddenWindow = false;
  /// The window's size at start, in window coordinates (a phone's shape on the desktop).
  int windowWidth = 1280, windowHeight = 720;
  std::uint64_t seed = 1;
  /// Groups of art the run needs at once (a fight's fighters, stage and effects), painted on
  /// workers from the start; every other group is painted on first use or when asked ahead.
  std::vector<std::string> artAhead;
  /// Called once content types can be registered (the game registers its own here).
  std::function<void(ContentRegistry&)> registerContent;
  /// Called when the run makes art, before anything is painted (the game hands the library its
  /// painters, group by group, here); without it the run has no generated pictures.
  std::function<void(art::ArtLibrary&)> registerArt;
};

class EngineHost {
 public:
  explicit EngineHost(const EngineHostOptions& options);
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  /// The host of this run (the one made last), or null.
  static EngineHost* Current();

  /// False when a window was asked for and none could open (no display): see the log.
  bool ok() const { return ok_; }
  World& world() { return *world_; }
  InputSystem& input() { return *input_; }
  RendererSystem& renderer() { return *renderer_; }
  bool windowed() const { return window_ != nullptr; }

  /// Paints a group of art (a character's, a stage's) if it is not painted yet (runs that make
  /// art; any group is also painted on its first picture's first use).
  void EnsureArt(std::string_view group);
  /// Starts painting, each on a worker thread, the groups not painted nor under way yet (runs
  /// that make art); ArtReady takes them in.
  void PaintArtAsync(const std::vector<std::string>& groups);
  /// True when no painting is under way; the groups finished since the last call are taken in
  /// first, on the calling (main) thread.
  bool ArtReady();
  /// Loads a scene of the build list by name (the content scenes are registered).
  void LoadScene(const std::string& name);

  struct LoopOptions {
    /// Stop after this many ticks (0: run until the window closes).
    long long maxTicks = 0;
    /// Write a PNG of the last tick drawn before stopping.
    std::string screenshotPath;
    /// Called after every tick (scripts, traces); returning false stops the loop.
    std::function<bool()> afterTick;
  };
  /// Runs ticks of 1/60 s: in real time with a window (drawing after each batch; F12 writes a
  /// screenshot), back to back headless. Returns the ticks run.
  long long Run(const LoopOptions& loop);
  /// Runs one tick; draws only when asked.
  void Tick(bool draw);

 private:
  void SetUpContent(const EngineHostOptions& options);
  void SetUpArt(const EngineHostOptions& options);
  void SetUpSystems(const EngineHostOptions& options);

  bool ok_ = true;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<art::ArtLibrary> art_;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<art::ArtFeed> artFeed_;  // paints into sprites_; waits for its workers when it goes
  std::unique_ptr<World> world_;
  InputSystem* input_ = nullptr;
  RendererSystem* renderer_ = nullptr;
  int screenshotCount_ = 0;
};

}  // namespace tempest::engine
