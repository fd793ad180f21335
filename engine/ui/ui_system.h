#pragma once
// UiSystem: lays out every canvas, delivers this frame's pointer events to the controls under
// them (topmost first; later siblings lie on top of earlier ones; inactive objects and
// graphics with raycastTarget off are skipped) and draws the canvases over the picture.
//
// Add after InputSystem (it reads the pointers that system just read). The world's
// RendererSystem is found when first needed; without one, or with a backend that shows no
// picture, it still lays out and answers pointers (headless runs and tests) but draws nothing.
#include <memory>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/ref.h"
#include "engine/input/input_event.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace tempest::engine {

class Canvas;
class Graphic;
class InputState;
class RendererSystem;
class TextCache;
class World;
struct UiDrawContext;

class UiSystem : public FrameSystem {
 public:
  /// A pointer that moves this far (canvas units) from where it went down starts a drag, and a
  /// press inside a scroll view turns into a scroll instead of a click.
  static constexpr float kDragThreshold = 12.0f;

  /// Reads pointers from `input` (the current InputState when null); canvases already in the
  /// world register at once.
  explicit UiSystem(World& world, InputState* input = nullptr);
  ~UiSystem() override;

  /// Step 1: pointer events reach controls.
  void ReadInput() override;
  /// Step 7, before any system draws: the canvases go into the renderer's screen overlay.
  void AfterLateUpdate() override;

  /// Adds every canvas's triangles to `list` for a picture of `picture` pixels (the overlay
  /// path, benchmarks and tests use it).
  void BuildDrawList(DrawList& list, glm::vec2 picture);

  /// The topmost raycast-target graphic under a point given as a fraction of the picture, or
  /// null (what a tap there would hit).
  Graphic* Raycast(glm::vec2 normalized);
  /// The picture size the layout uses (the Screen's).
  glm::vec2 pictureSize() const;
  /// The labels' rendered textures.
  TextCache& texts() { return *texts_; }

  // Registration by the canvases themselves (OnEnable / OnDisable).
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);

 private:
  struct Hit {
    Graphic* graphic;
    UiLayout layout;
    Rect clip;  // canvas units
    bool clipped;
    Canvas* canvas;
    glm::vec2 canvasSize;
  };
  struct PointerState {
    PointerId id = kMousePointer;
    bool down = false;
    Ref<GameObject> press;  // down, up and click go here
    Ref<GameObject> drag;   // drags go here
    Ref<Canvas> canvas;     // whose units the pointer is measured in
    bool dragging = false;
    bool clickable = false;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
  };

  InputState* input() const;
  RendererSystem* renderer();
  void SortCanvases();
  void CollectHits();
  void CollectTree(GameObject& object, const UiLayout& parent, Canvas& canvas, glm::vec2 canvasSize,
                   Rect clip, bool clipped);
  void DrawTree(GameObject& object, const UiLayout& parent, UiDrawContext& ctx, const Canvas& canvas);
  const Hit* HitAt(glm::vec2 normalized);
  void OnDown(const InputEvent& e);
  void OnMove(const InputEvent& e);
  void OnUp(const InputEvent& e);
  void OnScroll(float steps);
  PointerState* FindState(PointerId id);
  glm::vec2 CanvasPoint(const Canvas* canvas, glm::vec2 normalized) const;
  /// Calls `call` on each enabled handler of `object` that takes presses (or drags).
  template <class Call>
  void Send(GameObject* object, bool drag, Call call);

  World& world_;
  InputState* input_;
  RendererSystem* renderer_ = nullptr;
  std::unique_ptr<TextCache> texts_;
  std::vector<Canvas*> canvases_;
  bool canvasesSorted_ = true;
  std::vector<Hit> hits_;
  bool hitsDirty_ = true;
  std::vector<PointerState> pointers_;
  std::uint64_t lastInputFrame_ = ~0ull;
};

}  // namespace tempest::engine
