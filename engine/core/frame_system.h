#pragma once
// FrameSystem: an engine service that takes part in the frame (input, physics, animation,
// drawing). Systems run in the order they were added to the world.

namespace tempest::engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  /// Step 1: read input for this frame.
  virtual void ReadInput() {}
  /// Step 2, once per fixed step after the components' fixed-step hooks.
  virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
  /// Step 5: advance animators and fire their events.
  virtual void Animate() {}
  /// Step 7: after the after-frame hooks (visibility), then drawing.
  virtual void AfterLateUpdate() {}
  virtual void Draw() {}
  /// Step 8: after end-of-frame routines, before destroyed objects are removed.
  virtual void EndFrame() {}
};

}  // namespace tempest::engine
