#pragma once
// StageArt: a stage's background as parallax layers (sky, far silhouettes, mid-ground,
// ground strip), painted from a small StageLook record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/art/art_color.h"
#include "engine/render/art/canvas.h"
#include "engine/render/art/image.h"

namespace tempest::engine::art {

enum class SkyBody : std::uint8_t { None, Sun, Moon };
enum class CloudKind : std::uint8_t { Streaks, Puffs, Smoke };
enum class Scenery : std::uint8_t { Wasteland, Temple, City, Volcano };

struct StageLook {
  std::string name;
  Scenery scenery = Scenery::Wasteland;  // picks the silhouettes and mid-ground details
  Color skyTop, skyMid, skyHorizon;
  SkyBody body = SkyBody::Sun;
  Color bodyColor{1.0f}, bodyGlow{1.0f};
  glm::vec2 bodyAt{0.7f, 0.35f};   // in the sky image, normalised (0,0 top-left)
  float bodyRadius = 0.08f;        // fraction of the sky image height
  CloudKind clouds = CloudKind::Streaks;
  Color cloudLit{1.0f}, cloudShade{1.0f};
  int cloudCount = 6;
  bool stars = false;
  Color farBack, farFront;         // two ranges of distant silhouettes
  Color haze;                      // the air at the horizon, mixed into far things
  Color midBase, midShade, midLight;  // mid-ground fill, its shadow, its rim light
  Color accent;                    // windows and neon, lava, temple lacquer
  Color groundTop, groundBody, groundDeep, groundLine;
  std::uint32_t seed = 1;
};

/// The four built-in stages: "Rocky Wasteland", "Sky Temple", "Night City", "Volcano".
std::vector<StageLook> DefaultStages();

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

}  // namespace tempest::engine::art
