#pragma once
// SdlDevOverlay: the developer overlay (F1): the scene tree, each component's fields through its
// reflection, editable live; a time-scale slider; a frame-time graph; named world layers (the
// physics shapes and rays, and each layer the game's debug tools name through DebugDraw) drawn
// over the game while ticked. It draws with Dear ImGui through SDL's renderer and also carries
// the DebugGui buttons. Without a window it does nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/ref.h"

namespace tempest::engine {

class DrawList;
class GameObject;
class RendererSystem;
class SdlRenderBackend;
class SdlWindow;
class World;

class SdlDevOverlay : public FrameSystem {
 public:
  /// Draws into `window` with `backend`'s SDL renderer; call after the RendererSystem is added.
  SdlDevOverlay(World& world, SdlWindow& window, SdlRenderBackend& backend);
  ~SdlDevOverlay() override;
  SdlDevOverlay(const SdlDevOverlay&) = delete;
  SdlDevOverlay& operator=(const SdlDevOverlay&) = delete;

  /// Starts the overlay's frame (its input was seen as SDL events arrived).
  void ReadInput() override;
  /// Draws the enabled world layers into the renderer's world overlay.
  void AfterLateUpdate() override;
  /// Ends a frame that was not drawn.
  void EndFrame() override;

  /// F1 shows and hides the panels; the debug buttons show either way.
  bool visible() const;
  void SetVisible(bool on);

  /// Shows this object in the inspector (null: none).
  void Select(GameObject* object);

  /// A named layer of world-space lines (e.g. "Physics shapes"), drawn each frame it is ticked.
  void AddWorldLayer(std::string name, std::function<void(DrawList& worldOverlay)> draw,
                     bool enabled = false);

 private:
  class Impl;
  World& world_;
  // Shared so the renderer's after-draw hook can hold it weakly: whichever system the world
  // tears down first, the hook never reaches a dead overlay.
  std::shared_ptr<Impl> impl_;
};

}  // namespace tempest::engine
