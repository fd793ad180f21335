/*
 * Paints the fight's effect images from vector shapes on one shared canvas. Each painter that
 * returns an Image calls Begin, layers its glows and fills from back to front, and finishes with
 * End, which relies on the scale Begin stored. Shapes are placed in world units around the centre
 * given to Begin, with y upward; SpeedLines switches to pixels. Random details come from fixed or
 * frame-based seeds, so the order of the draws is part of the picture: an extra draw changes
 * everything that follows it.
 */
#include "game/art/effect_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"

namespace tempest::game::art {

using namespace engine::art;

namespace {

using glm::vec2;

constexpr float kPi = 3.14159265f;
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

vec2 Polar(float angle, float r) { return {std::cos(angle) * r, std::sin(angle) * r}; }

// A star of `points` spikes alternating between the outer and inner radius.
Shape Star(vec2 c, int points, float outer, float inner, float turn, engine::Random& rnd, float jitter) {
  std::vector<vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches share the circle evenly: 8 points give 16 vertices, 22.5 degrees apart.
    const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points);
    // Jitter only shortens tips: at 0.35 a tip lies between 65 and 100 percent of the outer
    // radius. Notches draw no random number.
    const float r = (i % 2 == 0) ? outer * (1.0f - jitter * rnd.Value()) : inner;
    pts.push_back(c + Polar(a, r));
  }
  return Shape::Polygon(std::move(pts));
}

// Hot energy: the colour pushed toward white in the middle.
Color Hot(const Color& c, float t) { return Lighten(c, t); }

}  // namespace

Canvas& EffectArt::Begin(int w, int h, vec2 centrePx, float scale) {
  scale_ = scale;
  // Sizes are cut to whole pixels after scaling.
  w = static_cast<int>(static_cast<float>(w) * scale), h = static_cast<int>(static_cast<float>(h) * scale);
  canvas_.Reuse(w, h);
  // Canvas size, centre and pixels per unit grow by the same factor, so a scale changes the
  // resolution and not the extent in world units.
  canvas_.SetView(centrePx * scale, kPixelsPerUnit * scale, true);
  return canvas_;
}

// Pivots are given in the unscaled pixels used for Begin. Each End has to follow its own Begin,
// since the next one replaces both the canvas and scale_.
Image EffectArt::End(vec2 pivotPx, bool crop) { return canvas_.ToImage(pivotPx * scale_, crop, kPixelsPerUnit * scale_); }

Image EffectArt::HitSpark(int frame, const Color& color) {
  Canvas& c = Begin(128, 128, {64, 64});
  // The seed follows the frame, so each frame gets spikes of its own instead of one star that
  // merely grows.
  engine::Random rnd(11u + static_cast<unsigned>(frame) * 7u);
  // Runs from 0 on the first frame to 1 on the last. Frames outside the range are clamped to the
  // nearest end, here and in the other painters that compute t.
  const float t = static_cast<float>(std::clamp(frame, 0, kHitSparkFrames - 1)) / (kHitSparkFrames - 1);
  const float fade = 1.0f - t * 0.75f;
  // The square root makes the burst open fast and then slow: size goes from 0.32 to 0.60, and a
  // quarter of the way through it is already at 0.46, half of the growth.
  const float size = 0.32f + 0.28f * std::sqrt(t);
  c.Glow(Shape::Circle({0, 0}, size * 0.35f), WithAlpha(color, 0.55f * fade), size * 0.9f);
  // The burst's long spikes thin out as it spends itself.
  c.Fill(Star({0, 0}, 8, size, size * (0.28f - 0.12f * t), 0.2f + t * 0.3f, rnd, 0.35f),
         Paint::Radial({0, 0}, size, WithAlpha(Hot(color, 0.85f), fade), WithAlpha(color, 0.9f * fade)));
  // The last frame leaves out this inner star. Its extra turn of 0.785 is an eighth of a circle,
  // which on the first frame lines its four tips up with every other spike of the outer star.
  if (frame < kHitSparkFrames - 1)
    c.Fill(Star({0, 0}, 4, size * 0.55f, size * 0.14f, 0.2f + 0.785f, rnd, 0.1f), Paint::Solid(WithAlpha(kWhite, fade)));
  c.Glow(Shape::Circle({0, 0}, size * (0.18f - 0.1f * t)), WithAlpha(kWhite, fade), size * 0.25f);
  if (frame > 0) {
    // The ring widens while its line thins from about 0.028 to 0.008.
    c.Fill(Shape::Circle({0, 0}, size * (0.75f + 0.3f * t)).Hollow(0.02f * (1.0f - t) + 0.008f),
           Paint::Solid(WithAlpha(Hot(color, 0.5f), 0.8f * fade)));
    for (int i = 0; i < 7; ++i) {  // flying sparks
      const float a = rnd.Range(0.0f, 2.0f * kPi);
      // Sparks start further out as the burst grows, from 0.8 to 1.3 times its size, and are 0.06
      // to 0.14 long.
      const float r0 = size * (0.8f + 0.5f * t), r1 = r0 + 0.06f + 0.08f * rnd.Value();
      c.Fill(Shape::Capsule(Polar(a, r0), Polar(a, r1), 0.014f, 0.004f), Paint::Solid(WithAlpha(Hot(color, 0.7f), fade)),
             Blend::Add);
    }
  }
  return End({64, 64});
}

Image EffectArt::DustPuff(int frame) {
  Canvas& c = Begin(176, 120, {88, 110});
  // One seed for all frames: the same nine puffs come back each time, so they appear to spread and
  // not to jump about.
  engine::Random rnd(5u);
  const float t = static_cast<float>(std::clamp(frame, 0, kDustFrames - 1)) / (kDustFrames - 1);
  // Squaring t keeps the cloud dense at first: alpha is about 0.79 halfway and 0.15 at the end.
  const float alpha = 1.0f - t * t * 0.85f;
  const Color base = Hex("#e2d0b0"), shade = Hex("#a08f84");
  // A low cloud that billows outward and up: big puffs in the middle, small ones at the ends.
  for (int i = 0; i < 9; ++i) {
    // u is the puff's place across the cloud, from -1 to 1; it sets the position, the size and the
    // height together.
    const float u = rnd.Range(-1.0f, 1.0f);
    const float spread = 0.15f + 0.5f * std::sqrt(t);
    const float r = (0.07f + 0.06f * rnd.Value()) * (1.0f + 0.9f * t) * (1.1f - 0.5f * std::abs(u));
    // Raising the centre by 0.9 r lets a puff with no extra lift dip slightly below the ground
    // line at y = 0.
    const vec2 p(u * spread, r * 0.9f + rnd.Range(0.0f, 0.12f) * (1.0f - std::abs(u)) * (0.4f + t));
    c.Fill(Shape::Circle(p, r), Paint::Cel(WithAlpha(base, alpha), WithAlpha(shade, alpha),
                                           WithAlpha(Lighten(base, 0.6f), alpha), {-0.3f, 1}));
  }
  return End({88, 110});
}

Image EffectArt::Explosion(int frame) {
  Canvas& c = Begin(224, 224, {112, 112});
  // The seed is the same on every frame, so the smoke puffs keep their places as they grow.
  engine::Random rnd(23u);
  const int f = std::clamp(frame, 0, kExplosionFrames - 1);
  const float t = static_cast<float>(f) / (kExplosionFrames - 1);
  const Color fire = Hex("#ff8a1e"), hot = Hex("#fff2a0"), smoke = Hex("#4a3a3a");
  // The first frame is a plain flash and returns early; the smoke and fire below start with the
  // second.
  if (f == 0) {
    c.Glow(Shape::Circle({0, 0}, 0.25f), WithAlpha(hot, 0.9f), 0.5f);
    c.Fill(Star({0, 0}, 10, 0.55f, 0.18f, 0.1f, rnd, 0.3f), Paint::Radial({0, 0}, 0.55f, kWhite, WithAlpha(hot, 0.6f)));
    c.Fill(Shape::Circle({0, 0}, 0.2f), Paint::Solid(kWhite));
    return End({112, 112});
  }
  const float size = 0.45f + 0.65f * std::sqrt(t);
  // Heat stays at 1 until t is about 0.13, is 0.45 at t = 0.5 and reaches 0 at t = 0.8.
  const float heat = std::clamp(1.2f - t * 1.5f, 0.0f, 1.0f);  // fire burns out, smoke stays
  // Smoke thickens and then clears: alpha is 0.5 at t = 0.2, peaks near 0.9 at t = 0.6 and is down
  // to 0.2 at t = 1.
  const float smokeAlpha = std::min(1.0f, 0.3f + t) * (1.0f - std::max(0.0f, t - 0.6f) * 2.0f);
  // Smoke rim behind, fire blobs in front, a white-hot heart while it still burns.
  for (int i = 0; i < 9; ++i) {
    // Nine puffs sit 40 degrees apart, each shifted by up to about 11 degrees so the ring looks
    // uneven.
    const float a = static_cast<float>(i) * 2.0f * kPi / 9.0f + rnd.Range(-0.2f, 0.2f);
    // The added height lets the smoke drift upward as t grows.
    const vec2 p = Polar(a, size * 0.55f) + vec2(0.0f, t * 0.15f);
    const Shape puff = Shape::Circle(p, size * (0.33f + 0.1f * rnd.Value()));
    // Heat blends the smoke's colours toward fire, so the puffs glow early on and cool to plain
    // smoke.
    const Color rim = Mix(smoke, Hex("#f06a1a"), heat);
    c.Fill(puff, Paint::Cel(WithAlpha(rim, smokeAlpha), WithAlpha(Mix(Scale(smoke, 0.7f), Hex("#c0301a"), heat), smokeAlpha),
                            WithAlpha(Mix(Lighten(smoke, 0.3f), Hex("#ffc040"), heat), smokeAlpha), {-0.3f, 1}));
  }
  // The fire's random draws come after those of the smoke, so leaving them out on cold frames does
  // not move the puffs.
  if (heat > 0.0f) {
    c.Glow(Shape::Circle({0, 0}, size * 0.5f), WithAlpha(fire, 0.5f * heat), size * 0.6f);
    for (int i = 0; i < 7; ++i) {
      const vec2 p = Polar(rnd.Range(0.0f, 2.0f * kPi), size * 0.3f * rnd.Value());
      const Shape blob = Shape::Circle(p, size * (0.3f + 0.12f * rnd.Value()) * (0.6f + 0.4f * heat));
      c.Fill(blob, Paint::Cel(WithAlpha(Mix(fire, hot, 0.4f), heat), WithAlpha(Hex("#e0401a"), heat),
                              WithAlpha(hot, heat), {-0.2f, 1}));
    }
    c.Glow(Shape::Circle({0, 0}, size * 0.22f * heat), WithAlpha(hot, heat), size * 0.3f);
  }
  return End({112, 112});
}

Image EffectArt::ShockRing() {
  // kSoftScale passes through Begin to End, so the ring keeps its size in world units.
  Canvas& c = Begin(128, 128, {64, 64}, kSoftScale);
  c.Glow(Shape::Circle({0, 0}, 0.56f).Hollow(0.03f), WithAlpha(kWhite, 0.5f), 0.08f);
  c.Fill(Shape::Circle({0, 0}, 0.56f).Hollow(0.025f), Paint::Solid(WithAlpha(kWhite, 0.9f)));
  c.Fill(Shape::Circle({0, 0}, 0.5f).Hollow(0.012f), Paint::Solid(WithAlpha(kWhite, 0.45f)));
  return End({64, 64}, false);
}

Image EffectArt::Blast(const Color& color) {
  // The head sits at the origin with its trail toward negative x, hence a centre that leaves 100
  // pixels behind it and 44 in front.
  Canvas& c = Begin(144, 80, {100, 40});
  const float r = 0.2f;
  c.Glow(Shape::Capsule({-0.9f, 0}, {0, 0}, 0.02f, r * 0.9f), WithAlpha(color, 0.55f), 0.22f);
  // The gradient starts fully clear at the tail, so the trail fades out without a visible end.
  c.Fill(Shape::Capsule({-0.8f, 0}, {0, 0}, 0.015f, r * 0.85f),
         Paint::Linear({-0.8f, 0}, WithAlpha(color, 0.0f), {0, 0}, WithAlpha(Hot(color, 0.3f), 0.9f)));
  c.Glow(Shape::Circle({0, 0}, r), WithAlpha(color, 0.8f), 0.2f);
  c.Fill(Shape::Circle({0, 0}, r), Paint::Radial({0.03f, 0.03f}, r, kWhite, Hot(color, 0.35f)));
  c.Fill(Shape::Circle({0.02f, 0.01f}, r * 0.55f), Paint::Solid(WithAlpha(kWhite, 0.9f)));
  return End({100, 40});
}

Image EffectArt::LaserRay(const Color& color) {
  Canvas& c = Begin(176, 48, {160, 24});
  const float length = 1.6f;
  c.Glow(Shape::Capsule({-length, 0}, {0, 0}, 0.04f, 0.1f), WithAlpha(color, 0.65f), 0.14f);
  c.Fill(Shape::Capsule({-length, 0}, {0, 0}, 0.03f, 0.09f),
         Paint::Linear({-length, 0}, WithAlpha(color, 0.0f), {0, 0}, WithAlpha(Hot(color, 0.5f), 0.95f)));
  // The white core covers the front 70 percent of the ray, 1.12 of 1.6 units, leaving the tail to
  // the colour alone.
  c.Fill(Shape::Capsule({-length * 0.7f, 0}, {0, 0}, 0.012f, 0.04f),
         Paint::Linear({-length * 0.7f, 0}, WithAlpha(kWhite, 0.0f), {0, 0}, kWhite));
  c.Glow(Shape::Circle({0, 0}, 0.09f), WithAlpha(kWhite, 0.9f), 0.1f);
  return End({160, 24});
}

// Horizontal bands of a beam from x0 to x1 (world units): glow, colour, hot core. The bands run
// straight, so a body tile repeats; `phase` shifts the faint streaks along it.
void EffectArt::BeamProfile(float x0, float x1, const Color& color, float phase) {
  // Draws on whatever canvas the caller has begun; it calls neither Begin nor End.
  Canvas& c = canvas_;
  const float h = 0.3f;  // half-thickness of the coloured band
  c.Glow(Shape::RoundRect({x0, -h * 0.8f}, {x1, h * 0.8f}, 0.0f), WithAlpha(color, 0.5f), 0.2f);
  // The outer colours match above and below, with the hot stop at the middle, so the beam is
  // symmetric about y = 0.
  c.Fill(Shape::RoundRect({x0, -h}, {x1, h}, 0.0f),
         Paint::Linear3({0, h}, WithAlpha(color, 0.85f), 0.5f, Hot(color, 0.55f), {0, -h}, WithAlpha(color, 0.85f)));
  c.Fill(Shape::RoundRect({x0, -h * 0.45f}, {x1, h * 0.45f}, 0.0f),
         Paint::Linear3({0, h * 0.45f}, Hot(color, 0.6f), 0.5f, kWhite, {0, -h * 0.45f}, Hot(color, 0.6f)));
  // Streaks of energy rushing along, spaced to repeat every body tile.
  const float period = 64.0f / kPixelsPerUnit;
  // Starting a period early covers a streak that crosses the left end. The phase wraps: 1.25
  // periods puts the first streak 0.75 of a period left of x0.
  for (float x = x0 - period + std::fmod(phase, period); x < x1; x += period) {
    c.Fill(Shape::Capsule({x, h * 0.62f}, {x + period * 0.6f, h * 0.62f}, 0.018f, 0.018f),
           Paint::Solid(WithAlpha(kWhite, 0.35f)), Blend::Add);
    // The lower streak runs from 0.45 to 0.95 of the period and the upper one from 0 to 0.6, so
    // the two rows are staggered.
    c.Fill(Shape::Capsule({x + period * 0.45f, -h * 0.6f}, {x + period * 0.95f, -h * 0.6f}, 0.015f, 0.015f),
           Paint::Solid(WithAlpha(kWhite, 0.3f)), Blend::Add);
  }
}

Image EffectArt::BeamBody(const Color& color) {
  // One tile is as wide as the streak period in BeamProfile. If either 64 changes alone, the
  // streaks no longer meet at the seams.
  const float w = 64.0f / kPixelsPerUnit;
  Begin(64, 96, {0, 48});
  // Drawn wider than the tile so the glow's ends fall outside it.
  BeamProfile(-w, 2.0f * w, color, 0.0f);
  // Cropping is off because the tile has to keep its full width to repeat.
  Image img = End({0, 48}, false);
  img.tilesX = true;
  return img;
}

Image EffectArt::BeamHead(const Color& color) {
  Canvas& c = Begin(160, 160, {40, 80});
  // The straight part stops at the head's centre. The ellipse drawn there is 0.4 high on each side
  // against the band's 0.3, so it hides the cut end.
  BeamProfile(-0.6f, 0.5f, color, 0.0f);
  const vec2 ctr(0.5f, 0.0f);
  engine::Random rnd(3u);
  c.Glow(Shape::Circle(ctr, 0.42f), WithAlpha(color, 0.6f), 0.3f);
  // Additive blending brightens the spikes where they overlap the beam, and the ball is painted
  // over their middle.
  c.Fill(Star(ctr, 9, 0.62f, 0.38f, 0.0f, rnd, 0.25f), Paint::Radial(ctr, 0.62f, Hot(color, 0.6f), WithAlpha(color, 0.5f)),
         Blend::Add);
  c.Fill(Shape::Ellipse(ctr, {0.42f, 0.4f}), Paint::Radial(ctr + vec2(0.05f, 0.05f), 0.42f, kWhite, Hot(color, 0.3f)));
  c.Fill(Shape::Circle(ctr + vec2(0.04f, 0.03f), 0.24f), Paint::Solid(WithAlpha(kWhite, 0.95f)));
  return End({40, 80});
}

Image EffectArt::BeamTail(const Color& color) {
  Canvas& c = Begin(128, 128, {40, 64});
  // The beam starts at the pivot, where the circle of radius 0.34 covers the square end of the 0.3
  // band.
  BeamProfile(0.0f, 1.2f, color, 0.0f);
  c.Glow(Shape::Circle({0, 0}, 0.32f), WithAlpha(color, 0.7f), 0.25f);
  c.Fill(Shape::Circle({0, 0}, 0.34f), Paint::Radial({0, 0}, 0.34f, kWhite, WithAlpha(Hot(color, 0.4f), 0.9f)));
  engine::Random rnd(9u);
  c.Fill(Star({0, 0}, 6, 0.48f, 0.2f, 0.3f, rnd, 0.3f), Paint::Solid(WithAlpha(Hot(color, 0.7f), 0.5f)), Blend::Add);
  return End({40, 64});
}

Image EffectArt::EnergyBall(const Color& color) {
  Canvas& c = Begin(224, 224, {112, 112});
  const float r = 0.9f;
  c.Glow(Shape::Circle({0, 0}, r), WithAlpha(color, 0.55f), 0.32f);
  c.Fill(Shape::Circle({0, 0}, r), Paint::Radial({-0.15f, 0.2f}, r * 1.2f, Hot(color, 0.75f), WithAlpha(Scale(color, 0.9f), 0.95f)));
  // Swirling bands of energy over the surface, clipped to the ball.
  const Shape ball = Shape::Circle({0, 0}, r);
  // Five tilted hollow ellipses, about 72 degrees apart, stand for the swirl. Their long half-axis
  // is nearly the ball's radius and their centres are off the middle, so they would stick out
  // without the clip.
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 1.26f;
    c.FillClipped(Shape::Ellipse(Polar(a, r * 0.35f), {r * 0.95f, r * 0.16f}, a + 0.6f).Hollow(0.035f), ball,
                  Paint::Solid(WithAlpha(Hot(color, 0.8f), 0.55f)), Blend::Add);
  }
  c.Glow(Shape::Circle({0, 0}, r * 0.35f), WithAlpha(kWhite, 0.9f), r * 0.45f);
  c.Fill(Shape::Ellipse({-0.3f, 0.42f}, {0.22f, 0.1f}, 0.5f), Paint::Solid(WithAlpha(kWhite, 0.55f)));
  // The rim is drawn last so that the bands and the inner glow do not blur the ball's edge.
  c.Fill(Shape::Circle({0, 0}, r).Hollow(0.03f), Paint::Solid(WithAlpha(Hot(color, 0.6f), 0.8f)));
  return End({112, 112});
}

Image EffectArt::Barrier(const Color& color) {
  Canvas& c = Begin(256, 256, {128, 128});
  const float r = 1.3f;
  c.Glow(Shape::Circle({0, 0}, r).Hollow(0.04f), WithAlpha(color, 0.45f), 0.12f);
  // Nearly clear in the middle, with alpha 0.06, and rising to 0.45 at the rim, so what stands
  // inside remains visible.
  c.Fill(Shape::Circle({0, 0}, r), Paint::Radial({0, 0}, r, WithAlpha(color, 0.06f), WithAlpha(Hot(color, 0.3f), 0.45f)));
  // Faint hexagon cells give it the look of a force field.
  const Shape sphere = Shape::Circle({0, 0}, r * 0.98f);
  const float cell = 0.26f;
  for (int row = -6; row <= 6; ++row)
    for (int col = -6; col <= 6; ++col) {
      // This is the spacing of a flat-topped hexagon grid: columns 1.5 cells apart, rows 1.732
      // (the root of 3), odd columns shifted by half a row. For negative odd columns col % 2 is
      // -1, which still counts as true.
      const vec2 p(static_cast<float>(col) * cell * 1.5f, (static_cast<float>(row) + (col % 2 ? 0.5f : 0.0f)) * cell * 1.732f);
      // The loops reach past the sphere on purpose; cells centred outside are dropped here and
      // those across the rim are clipped.
      if (glm::length(p) > r) continue;
      std::vector<vec2> hex;
      // Corners at 0.92 of the cell leave a narrow gap between neighbours.
      for (int k = 0; k < 6; ++k) hex.push_back(p + Polar(static_cast<float>(k) * kPi / 3.0f, cell * 0.92f));
      c.FillClipped(Shape::Polygon(std::move(hex)).Hollow(0.012f), sphere,
                    Paint::Solid(WithAlpha(Hot(color, 0.5f), 0.12f + 0.18f * glm::length(p) / r)));
    }
  c.Fill(Shape::Circle({0, 0}, r).Hollow(0.035f), Paint::Solid(WithAlpha(Hot(color, 0.6f), 0.9f)));
  c.Fill(Shape::Ellipse({-0.5f, 0.72f}, {0.42f, 0.15f}, 0.55f), Paint::Solid(WithAlpha(kWhite, 0.45f)));
  return End({128, 128});
}

Image EffectArt::SpeedLines() {
  // A screen overlay, 640x360 stretched over the view; drawn in pixels.
  Canvas& c = Begin(640, 360, {320, 180});
  // Replaces the view Begin set, so from here one unit is one pixel, measured from the middle of
  // the screen.
  c.SetView({320, 180}, 1.0f, true);
  engine::Random rnd(17u);
  for (int i = 0; i < 110; ++i) {
    const float a = rnd.Range(0.0f, 2.0f * kPi);
    const float w = rnd.Range(0.003f, 0.018f);
    // The clear middle is an ellipse of the screen's shape.
    const vec2 dir(std::cos(a), std::sin(a));
    // Dividing by the ellipse's radius term stretches the gap sideways: an inner distance of 120
    // stays 120 straight up but becomes about 211 to the side.
    const float inner = rnd.Range(120.0f, 175.0f) / std::sqrt(dir.x * dir.x / 3.1f + dir.y * dir.y);
    // The corners are about 367 pixels from the centre, so a reach of 420 puts the lines' outer
    // ends off the canvas.
    const float reach = 420.0f;
    const vec2 side(-dir.y, dir.x);
    // Each line is a wedge with its point toward the centre. Half its outer width is w * reach, at
    // most about 7.6 pixels, and it fades in over the first 120 pixels.
    c.Fill(Shape::Polygon({dir * inner, dir * reach + side * (w * reach), dir * reach - side * (w * reach)}),
           Paint::Linear(dir * inner, WithAlpha(kWhite, 0.0f), dir * (inner + 120.0f), WithAlpha(kWhite, 0.8f)));
  }
  Image img = End({320, 180}, false);
  // Overrides the value End filled in: at 36 pixels per unit the 360 rows span 10 units.
  img.pixelsPerUnit = 36.0f;
  return img;
}

namespace {

// The outline of a flame around a body: full at the hips, tapering into tongues overhead.
Shape FlameShape(float width, float height, int tongues, engine::Random& rnd) {
  std::vector<vec2> pts;
  pts.push_back({-width * 0.7f, 0.0f});
  pts.push_back({width * 0.7f, 0.0f});
  pts.push_back({width, height * 0.3f});
  // Tongues run from right to left, so the outline climbs the right side, crosses the top and
  // comes down the left without crossing itself at the base.
  for (int i = tongues - 1; i >= 0; --i) {
    // Centres the tongues evenly between -1 and 1: five of them fall at 0.8, 0.4, 0, -0.4 and
    // -0.8.
    const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(tongues) * 2.0f - 1.0f;
    // The middle tongue is the tallest. At u = 0.8 the factor is about 0.76 of the height, before
    // the random stretch.
    const float tip = height * (0.62f + 0.38f * (1.0f - u * u)) * rnd.Range(0.88f, 1.1f);
    const float x = u * width * 0.8f + rnd.Range(-0.04f, 0.04f);
    // The valley lies to the right of its tongue, roughly halfway to the previous one, at 72
    // percent of this tongue's height.
    pts.push_back({x + width / static_cast<float>(tongues) * 0.9f, tip * 0.72f});  // valley
    pts.push_back({x + rnd.Range(-0.05f, 0.05f), tip});                               // tongue
  }
  pts.push_back({-width, height * 0.55f});
  pts.push_back({-width, height * 0.3f});
  return Shape::Polygon(std::move(pts));
}

}  // namespace

Image EffectArt::AuraFlame(int frame, const Color& color) {
  Canvas& c = Begin(240, 320, {120, 300}, kSoftScale);
  // A new seed for each frame reshapes all the tongues, which makes the flame flicker when the
  // frames are played.
  engine::Random rnd(31u + static_cast<unsigned>(frame) * 13u);
  c.Glow(Shape::Ellipse({0, 1.1f}, {0.5f, 1.05f}), WithAlpha(color, 0.3f), 0.3f);
  // Three flames are nested, each narrower, lower and closer to white than the last. They share
  // one random sequence, so their outlines differ, and additive blending makes the core brightest.
  c.Fill(FlameShape(0.78f, 3.0f, 5, rnd), Paint::Linear({0, 0.3f}, WithAlpha(color, 0.55f), {0, 3.0f}, WithAlpha(color, 0.05f)),
         Blend::Add);
  c.Fill(FlameShape(0.6f, 2.55f, 4, rnd),
         Paint::Linear({0, 0.3f}, WithAlpha(Hot(color, 0.5f), 0.55f), {0, 2.6f}, WithAlpha(Hot(color, 0.3f), 0.05f)), Blend::Add);
  c.Fill(FlameShape(0.42f, 2.1f, 3, rnd),
         Paint::Linear({0, 0.4f}, WithAlpha(Hot(color, 0.85f), 0.4f), {0, 2.1f}, WithAlpha(Hot(color, 0.7f), 0.0f)), Blend::Add);
  return End({120, 300});
}

Image EffectArt::TeleportFlash(int frame, const Color& color) {
  Canvas& c = Begin(160, 256, {80, 236}, kSoftScale);
  engine::Random rnd(41u + static_cast<unsigned>(frame));
  const float t = static_cast<float>(std::clamp(frame, 0, kTeleportFrames - 1)) / (kTeleportFrames - 1);
  const float fade = 1.0f - 0.7f * t;
  // The column of light closes from 0.35 to 0.03; the constant keeps a thin line on the last
  // frame.
  const float w = 0.32f * (1.0f - t) + 0.03f;
  c.Glow(Shape::Ellipse({0, 1.0f}, {w, 1.15f}), WithAlpha(color, 0.6f * fade), 0.2f);
  c.Fill(Shape::Ellipse({0, 1.0f}, {w * 0.6f, 1.1f}), Paint::Solid(WithAlpha(Hot(color, 0.8f), fade)));
  // While the column narrows, the flat ring near the ground spreads from 0.4 to 0.85.
  c.Fill(Shape::Ellipse({0, 0.05f}, {0.4f + 0.45f * t, 0.08f + 0.05f * t}).Hollow(0.03f), Paint::Solid(WithAlpha(Hot(color, 0.5f), fade)));
  for (int i = 0; i < 10; ++i) {
    const vec2 p(rnd.Range(-0.5f, 0.5f) * (0.4f + t), rnd.Range(0.1f, 2.2f));
    c.Glow(Shape::Circle(p, 0.015f), WithAlpha(Hot(color, 0.7f), fade), 0.05f);
  }
  return End({80, 236});
}

Image EffectArt::ChargeDot(const Color& color) {
  Canvas& c = Begin(24, 24, {12, 12});
  c.Glow(Shape::Circle({0, 0}, 0.02f), WithAlpha(color, 0.9f), 0.1f);
  c.Fill(Shape::Circle({0, 0}, 0.035f), Paint::Solid(Hot(color, 0.8f)));
  // Cropping is off, so the dot keeps its whole 24-pixel frame with the pivot in the middle.
  return End({12, 12}, false);
}

Image EffectArt::GroundShadow() {
  Canvas& c = Begin(160, 40, {80, 20});
  // Normal blending is needed to darken what lies below; adding so dark a colour would hardly
  // show.
  c.Glow(Shape::Ellipse({0, 0}, {0.55f, 0.08f}), Color(0.0f, 0.0f, 0.02f, 0.35f), 0.12f, Blend::Normal);
  return End({80, 20}, false);
}

}  // namespace tempest::game::art
