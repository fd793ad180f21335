#pragma once
// EffectArt: the fight's glowing effects — hit sparks, dust, blasts, beams, energy balls,
// barriers, explosions, auras, teleport flashes — drawn in a given energy colour.
#include <cstdint>

#include "engine/render/art/art_color.h"
#include "engine/render/art/canvas.h"
#include "engine/render/art/image.h"

namespace tempest::game::art {

using engine::art::Canvas;
using engine::art::Color;
using engine::art::Image;

class EffectArt {
 public:
  // Frame counts of the animated effects (frame numbers run 0..count-1).
  static constexpr int kHitSparkFrames = 4;
  static constexpr int kDustFrames = 5;
  static constexpr int kExplosionFrames = 6;
  static constexpr int kAuraFrames = 4;
  static constexpr int kTeleportFrames = 3;
  // Effects are drawn at the fighters' scale, so they sit right next to them unscaled (the
  // soft ones at half that; their pixelsPerUnit says so).
  static constexpr float kPixelsPerUnit = 90.0f;

  /// A star burst where a blow lands; white-hot core fading to `color`.
  Image HitSpark(int frame, const Color& color);
  /// A puff of dust kicked up from the ground (pivot at its base).
  Image DustPuff(int frame);
  /// A fireball turning to smoke.
  Image Explosion(int frame);
  /// A thin white shock ring with a soft edge, for blasts to grow and tint.
  Image ShockRing();
  /// A small energy projectile flying right, with its comet tail behind.
  Image Blast(const Color& color);
  /// A thin ray of light flying right, its tip white-hot (pivot at the tip).
  Image LaserRay(const Color& color);
  /// The front of a beam (pivot on the beam's axis where it joins the body).
  Image BeamHead(const Color& color);
  /// A beam segment that tiles horizontally; its height matches head and tail.
  Image BeamBody(const Color& color);
  /// The start of a beam at the fighter's hands (pivot on the axis at the hands).
  Image BeamTail(const Color& color);
  /// A big held energy ball with a swirling surface.
  Image EnergyBall(const Color& color);
  /// A translucent protective sphere.
  Image Barrier(const Color& color);
  /// Focus lines for a special skill's close-up: a full-screen overlay, clear in the middle.
  Image SpeedLines();
  /// A flame-shaped aura that stands behind a fighter (pivot on the ground).
  Image AuraFlame(int frame, const Color& color);
  /// The flash of a fighter vanishing or appearing.
  Image TeleportFlash(int frame, const Color& color);
  /// A small glowing mote that drifts in while a fighter charges.
  Image ChargeDot(const Color& color);
  /// A soft dark ellipse for under a fighter's feet.
  Image GroundShadow();

 private:
  // Auras and flashes are all soft light: drawn at half size and stretched, they look the
  // same and cost a quarter.
  static constexpr float kSoftScale = 0.5f;
  // Sizes the shared canvas (cleared) for a w x h picture at `scale` of the fighters' pixel
  // size, with the view in world units, y up, centred on `centrePx` (full-size pixels).
  Canvas& Begin(int w, int h, glm::vec2 centrePx, float scale = 1.0f);
  Image End(glm::vec2 pivotPx, bool crop = true);
  void BeamProfile(float x0, float x1, const Color& color, float phase);
  Canvas canvas_;
  float scale_ = 1.0f;
};

}  // namespace tempest::game::art
