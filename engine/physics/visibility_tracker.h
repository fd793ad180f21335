#pragma once
// VisibilityTracker: fires OnBecameInvisible once when an object's renderer bounds stop
// overlapping the view of every camera. The render module feeds it each frame.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/bounds_2d.h"

namespace tempest::engine {

class GameObject;

/// What an orthographic camera sees: centre, half height (orthographic size), width / height.
struct ViewRect {
  glm::vec2 center{0.0f};
  float orthographicSize = 5.0f;
  float aspect = 16.0f / 9.0f;
  Bounds2D bounds() const {
    return {center, {2.0f * orthographicSize * aspect, 2.0f * orthographicSize}};
  }
};

class VisibilityTracker {
 public:
  /// Starts a frame with the views of every camera drawing it.
  void BeginFrame(std::span<const ViewRect> views);
  /// Reports one renderer's world bounds this frame (several per object are fine).
  void Report(GameObject& object, const Bounds2D& bounds);
  /// Ends the frame: every object seen last frame and unseen now gets OnBecameInvisible on
  /// each of its components, in report order. Objects no longer reported (destroyed, hidden,
  /// renderer off) are forgotten without a callback.
  void EndFrame();

  /// True when the object was inside some view at the last EndFrame.
  bool IsVisible(const GameObject& object) const;

 private:
  struct Entry {
    Ref<GameObject> object;
    std::uint64_t key = 0;  // handle id, for lookup
    std::uint32_t order = 0;
    bool visible = false;
  };
  static std::uint64_t KeyOf(const GameObject& object);

  std::vector<Bounds2D> views_;
  std::vector<Entry> current_;   // this frame, in report order then sorted by key
  std::vector<Entry> previous_;  // last frame, sorted by key
  std::vector<Entry> fire_;      // scratch: objects that went out of view
};

}  // namespace tempest::engine
