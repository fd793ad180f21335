#pragma once
// AnimationSystem: advances every enabled animator once per frame (frame step 5), in the
// order the animators were made, each on its own clock.
#include <cstddef>
#include <vector>

#include "engine/core/frame_system.h"

namespace tempest::engine {

class Animator;
class World;

class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}

  /// The world's animation system, added on first use.
  static AnimationSystem& Of(World& world);

  /// Starts advancing `animator` (from the next frame when called while animators advance).
  void Add(Animator* animator);
  /// Stops advancing `animator`; safe while animators advance.
  void Remove(Animator* animator);
  /// Enabled animators, including ones that join after this frame's pass.
  std::size_t animatorCount() const;

  void Animate() override;

 private:
  World& world_;
  std::vector<Animator*> animators_;  // by creation serial; null where one left mid-pass
  std::vector<Animator*> joining_;    // enabled mid-pass, merged after it
  bool advancing_ = false;
  bool compact_ = false;
};

}  // namespace tempest::engine
