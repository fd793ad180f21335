#pragma once
// RendererSystem: the frame system that advances particles, works out which renderers the
// cameras see (becomes-invisible callbacks), and draws every camera, then the overlays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/physics/visibility_tracker.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_queue.h"

namespace tempest::engine {

class Camera;
class Renderer;
class ParticleSystem;
class SpriteLibrary;

class RendererSystem : public FrameSystem, private TextureResolver {
 public:
  /// Draws through `backend` (the null backend when none) with sprites from `sprites` (the
  /// current library when null). Add it to the world before objects that render.
  explicit RendererSystem(std::unique_ptr<RenderBackend> backend = nullptr,
                          SpriteLibrary* sprites = nullptr);
  ~RendererSystem() override;

  /// Step 7: particles advance, then visibility and its callbacks.
  void AfterLateUpdate() override;
  /// Step 7: every camera by depth, the world overlay through the main camera, the screen
  /// overlay, the after-draw hook, then any asked-for screenshot and the present.
  void Draw() override;

  RenderBackend& backend() { return *backend_; }
  /// Off skips building and sending the frame (headless runs that never look at pixels);
  /// particles, cameras and visibility still run.
  void SetDrawEnabled(bool on) { drawEnabled_ = on; }
  SpriteLibrary* sprites() const { return sprites_; }

  /// Lines and boxes in world units, drawn over the game through the main camera; cleared
  /// after each frame is drawn.
  DrawList& worldOverlay() { return worldOverlay_; }
  /// Quads in picture pixels (top-left origin, y down), drawn over everything; cleared after
  /// each frame is drawn.
  DrawList& screenOverlay() { return screenOverlay_; }
  /// Runs after the overlays and before the present (the developer overlay's own drawing).
  void SetAfterDrawHook(std::function<void()> hook) { afterDraw_ = std::move(hook); }

  /// Sends the atlas's blocks waiting for upload to their textures now (drawing does it anyway),
  /// so their pixels are freed at once.
  void UploadAtlas();
  /// Draws the current state again and writes it as a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  /// Writes a PNG of this tick's frame, before it is shown, drawn even when drawing is off.
  void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

  /// The picture inside the output (output pixels, y down): 16:9, centred, bars around it.
  Rect pictureRect() const;
  /// Every enabled camera, lowest depth first.
  const std::vector<Camera*>& cameras() const { return cameras_; }
  /// Every enabled particle system, in the order enabled: the live sparks, blasts and dust.
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  /// Which objects the cameras saw on the last visibility pass (an object is seen when any of
  /// its renderers is, whatever the cameras' culling masks).
  const VisibilityTracker& visibility() const { return visibility_; }

  /// What the last drawn frame did.
  struct Stats {
    int cameras = 0, quads = 0, batches = 0, culled = 0;
  };
  const Stats& stats() const { return stats_; }

  // Registration by the components themselves (OnEnable / OnDisable).
  void Add(Renderer* renderer);
  void Remove(Renderer* renderer);
  void Add(Camera* camera);
  void Remove(Camera* camera);
  /// The next seed for a particle system that has none of its own.
  std::uint64_t NextParticleSeed() { return ++particleSeeds_ * 0x9E3779B97F4A7C15ull; }

 private:
  TextureId Resolve(TextureId id) const override;
  void DrawScene();
  /// Reads the picture just drawn and writes it as a PNG.
  bool WritePicture(const std::string& path);
  void DrawOverlay(const DrawList& list, glm::vec2 offset, glm::vec2 scale, Rect clip);
  /// Output pixels of a camera's viewport (y down).
  Rect ViewportOf(const Camera& camera, Rect picture) const;
  void SortCameras();

  std::unique_ptr<RenderBackend> backend_;
  SpriteLibrary* sprites_;
  std::vector<Renderer*> renderers_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Camera*> cameras_;
  bool drawEnabled_ = true;
  std::vector<TextureId> pageTextures_;
  RenderQueue queue_;
  DrawList worldOverlay_, screenOverlay_;
  VisibilityTracker visibility_;
  std::vector<ViewRect> views_;
  std::vector<Vertex> overlayVertices_;
  std::function<void()> afterDraw_;
  std::string screenshotPath_;
  std::uint64_t particleSeeds_ = 0;
  Stats stats_;
};

}  // namespace tempest::engine
