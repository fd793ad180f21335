#pragma once
// FigurePainter: draws a posed fighter (cel-shaded limbs, tunic, face, hair, headwear, mask,
// cape and armour pieces, optional aura) from its look. Figures face right; the engine
// mirrors them for the other side.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/art/canvas.h"
#include "engine/render/art/image.h"
#include "game/art/figure_look.h"
#include "game/art/pose.h"

namespace tempest::game::art {

using engine::art::Canvas;
using engine::art::Image;

struct FigureOptions {
  // 90 px per unit makes a standing fighter about 180 px tall: crisp on a 1280x720 window
  // whose camera shows 10 units vertically (72 px per unit), and still sharp at 1080p.
  float pixelsPerUnit = 90.0f;
  bool aura = false;        // a flame-like glow of the look's aura colour behind the figure
  std::uint32_t seed = 1;   // varies the aura's flame tongues between frames
};

class FigurePainter {
 public:
  /// Paints the figure onto `canvas` (not cleared) with the point on the ground under the
  /// standing pelvis at `groundPx`; the canvas view is left in the figure's world units.
  static void Paint(Canvas& canvas, glm::vec2 groundPx, const FigureLook& look, const Pose& pose,
                    const FigureOptions& options);
  /// One frame as a cropped image; its pivot is the ground point, the same for every frame.
  Image Render(const FigureLook& look, const Pose& pose, const FigureOptions& options);

 private:
  Canvas canvas_;  // kept between frames so rendering many frames allocates once
};

}  // namespace tempest::game::art
