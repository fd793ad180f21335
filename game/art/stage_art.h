#pragma once
// StageArt: a stage's background as parallax layers (sky, far silhouettes, mid-ground,
// ground strip), painted from the stage's StageLook.
#include <vector>

#include "engine/render/art/canvas.h"
#include "engine/render/art/image.h"
#include "game/art/stage_look.h"

namespace tempest::game::art {

using engine::art::Canvas;
using engine::art::Image;

class StageArt {
 public:
  // Layer sizes. The sky is small and meant to be stretched over the whole view (it is all
  // smooth gradients and soft shapes); the other layers repeat horizontally.
  static constexpr int kSkyW = 480, kSkyH = 270;
  static constexpr int kFarW = 1024, kFarH = 320;
  static constexpr int kMidW = 1024, kMidH = 360;
  static constexpr int kGroundW = 512, kGroundH = 144;

  /// Gradient sky with sun or moon, clouds or stars (pivot at the centre).
  Image Sky(const StageLook& look);
  /// Distant silhouettes, hazy (pivot bottom-left, on the horizon).
  Image Far(const StageLook& look);
  /// Nearer scenery with shading and rim light (pivot bottom-left, on the horizon).
  Image Mid(const StageLook& look);
  /// The floor strip the fighters stand on (pivot top-left, on its walking surface).
  Image Ground(const StageLook& look);

 private:
  Canvas& Begin(int w, int h);
  Canvas canvas_;
  std::vector<float> heights_;
};

}  // namespace tempest::game::art
