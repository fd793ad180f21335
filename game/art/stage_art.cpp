/*
 * Paints the layers of a fight stage (sky, far scenery, mid-ground and ground) from the colours
 * and settings of a StageLook. Each layer method takes the shared canvas through Begin, seeds its
 * own random generator from the look, paints mostly from back to front with y growing downward,
 * and turns the canvas into an Image. The far, mid and ground layers are strips marked to tile
 * sideways, helped by Wrapped, WrapDelta and Ridge. Because canvas_ is reused, and Far also keeps
 * its skyline in heights_, one StageArt can paint only one layer at a time.
 */
#include "game/art/stage_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/random.h"

namespace tempest::game::art {

using namespace engine::art;

namespace {

using glm::vec2;

constexpr float kPi = 3.14159265f;
const Color kInk = Hex("#140c18");

// A repeating layer: whatever is drawn near one edge is drawn again past the other edge.
void Wrapped(float width, float x, float extent, const std::function<void(float)>& draw) {
  // `extent` is how far the drawing reaches to either side of x. With width 1000, x 30 and extent
  // 50 it is drawn at 30 and again at 1030, whose left part fills the strip's right edge. Too
  // small an extent drops that copy and leaves a cut shape at the seam.
  draw(x);
  if (x - extent < 0.0f) draw(x + width);
  if (x + extent > width) draw(x - width);
}

// Distance along a repeating strip from a to b, the short way round.
float WrapDelta(float a, float b, float width) {
  // fmod keeps the sign of b - a, so both corrections are needed. From 900 to 100 on a strip of
  // 1000 it gives -800, then 200: forward across the seam instead of back over the whole strip.
  float d = std::fmod(b - a, width);
  if (d > width * 0.5f) d -= width;
  if (d < -width * 0.5f) d += width;
  return d;
}

// Rolling ridge: whole sine periods across the strip, so it repeats seamlessly.
float Ridge(float x, float width, std::uint32_t seed, float amplitude) {
  // The generator is rebuilt on each call, so that every x of one skyline sees the same
  // frequencies and phases. Drawing them from a shared generator would give each column its own
  // curve.
  engine::Random r(seed);
  float h = 0.0f;
  for (int k = 1; k <= 4; ++k) {
    // Must stay a whole number, or the wave would not meet itself at the seam.
    const float freq = static_cast<float>(k * 2 + r.Range(0, 2));
    // Higher waves are divided by k, so the sum stays within 1 + 1/2 + 1/3 + 1/4, about 2.08 times
    // the amplitude: an amplitude of 12 moves the ridge by at most 25.
    h += std::sin(2.0f * kPi * freq * x / width + r.Range(0.0f, 6.28f)) / static_cast<float>(k);
  }
  return h * amplitude;
}

Paint Rock(const StageLook& l, Color base, vec2 light) {
  Paint p = Paint::Cel(base, l.midShade, WithAlpha(l.midLight, 0.9f), light);
  p.shadowAt = 0.05f;
  p.highlightAt = 0.62f;
  return p;
}

// A cel-shaded shape with a dark outline, the mid-ground's look.
void Inked(Canvas& c, const Shape& s, const Paint& p, float ink = 1.6f) {
  // The grown copy goes down first and the shape covers its middle, leaving only a rim of `ink`
  // width. The rim lies outside the shape, so it also inks over the neighbours painted before it.
  c.Fill(s.Grown(ink), Paint::Solid(kInk));
  c.Fill(s, p);
}

// ---- sky -----------------------------------------------------------------------------------

void Clouds(Canvas& c, const StageLook& l, engine::Random& rnd) {
  const float w = 640.0f, h = 360.0f;  // the sky's drawing size
  for (int i = 0; i < l.cloudCount; ++i) {
    // The height range keeps cloud centres between 36 and 223 of the 360 units, clear of the
    // horizon.
    const vec2 at(rnd.Range(0.0f, w), rnd.Range(0.1f, 0.62f) * h);
    switch (l.clouds) {
      case CloudKind::Streaks: {
        const float len = rnd.Range(70.0f, 190.0f), thick = rnd.Range(4.0f, 10.0f);
        c.Fill(Shape::Ellipse(at, {len, thick}), Paint::Linear(at - vec2(0, thick), l.cloudLit, at + vec2(0, thick), l.cloudShade));
        // A smaller ellipse, moved right and up, gives the streak a bright upper edge.
        c.Fill(Shape::Ellipse(at + vec2(len * 0.3f, -thick * 0.8f), {len * 0.45f, thick * 0.6f}),
               Paint::Solid(WithAlpha(l.cloudLit, 0.8f)));
        break;
      }
      case CloudKind::Puffs: {
        const float s = rnd.Range(16.0f, 30.0f);
        Paint p = Paint::Cel(l.cloudLit, l.cloudShade, Color(0.0f), {0.3f, -1.0f});
        p.shadowAt = -0.05f;
        for (int k = 0; k < 6; ++k) {
          // Spreads the six puffs from -1 to 1 across the cloud. The radius factor below falls
          // from 1.1 beside the middle to 0.7 at the ends, which makes the heap highest at its
          // centre.
          const float u = static_cast<float>(k) / 5.0f * 2.0f - 1.0f;
          const float r = s * (1.2f - 0.5f * std::abs(u)) * rnd.Range(0.8f, 1.2f);
          c.Fill(Shape::Circle(at + vec2(u * s * 2.2f, -r * 0.6f), r), p);
        }
        // A flat bar in the shade colour, painted over the lower part of the puffs, gives the
        // cloud a level base.
        c.Fill(Shape::RoundRect(at + vec2(-s * 2.6f, -s * 0.5f), at + vec2(s * 2.6f, s * 0.35f), s * 0.35f), Paint::Solid(l.cloudShade));
        break;
      }
      case CloudKind::Smoke: {
        const float s = rnd.Range(30.0f, 60.0f);
        for (int k = 0; k < 5; ++k) {
          const vec2 p = at + vec2(rnd.Range(-2.0f, 2.0f) * s, rnd.Range(-0.4f, 0.3f) * s);
          // Lit from the glow below.
          c.Fill(Shape::Ellipse(p, {s * 1.4f, s * 0.5f}), Paint::Linear(p - vec2(0, s * 0.5f), l.cloudShade, p + vec2(0, s * 0.5f), l.cloudLit));
        }
        break;
      }
    }
  }
}

}  // namespace

Canvas& StageArt::Begin(int w, int h) {
  // The layer methods share this one canvas, so a layer must be turned into an Image before the
  // next Begin.
  canvas_.Reuse(w, h);
  return canvas_;
}

Image StageArt::Sky(const StageLook& l) {
  Canvas& c = Begin(kSkyW, kSkyH);
  // Shapes below are sized for a 640 x 360 sky.
  c.SetView({0.0f, 0.0f}, static_cast<float>(kSkyH) / 360.0f, false);
  const float w = 640.0f, h = 360.0f;
  // Every layer multiplies the seed by a different number, so the layers of one stage do not draw
  // from the same random sequence.
  engine::Random rnd(l.seed * 101u);
  c.FillAll(Paint::Linear3({0, 0}, l.skyTop, 0.55f, l.skyMid, {0, h}, l.skyHorizon));
  if (l.stars) {
    for (int i = 0; i < 110; ++i) {
      const vec2 p(rnd.Range(0.0f, w), rnd.Range(0.0f, h * 0.65f));
      // Stars fade toward the horizon. They stop at 0.65 of the height, where the factor is still
      // 1 - 0.65 / 0.8, about 0.19, so the alpha stays above zero.
      const float a = rnd.Range(0.3f, 1.0f) * (1.0f - p.y / (h * 0.8f));
      c.Fill(Shape::Circle(p, rnd.Range(0.5f, 1.1f)), Paint::Solid(Color(1, 1, 1, a)));
    }
  }
  // Position and radius are stored as fractions of the sky, so they are scaled up to drawing units
  // here. The body is painted after the stars and covers those behind it.
  const vec2 at = l.bodyAt * vec2(w, h);
  const float r = l.bodyRadius * h;
  if (l.body == SkyBody::Sun) {
    // A wide faint glow under a tight stronger one makes the light fall off softly around the
    // disc, which is painted last to keep its edge clear.
    c.Glow(Shape::Circle(at, r), WithAlpha(l.bodyGlow, 0.55f), r * 3.0f);
    c.Glow(Shape::Circle(at, r), WithAlpha(l.bodyGlow, 0.7f), r * 1.0f);
    c.Fill(Shape::Circle(at, r), Paint::Radial(at, r, Color(1, 1, 1, 1), l.bodyColor));
  } else if (l.body == SkyBody::Moon) {
    c.Glow(Shape::Circle(at, r), WithAlpha(l.bodyGlow, 0.35f), r * 3.0f);
    c.Fill(Shape::Circle(at, r), Paint::Radial(at - vec2(r * 0.3f), r * 1.5f, Color(1, 1, 1, 1), l.bodyColor));
    for (int i = 0; i < 5; ++i) {  // craters
      const vec2 p = at + vec2(rnd.Range(-0.6f, 0.6f), rnd.Range(-0.6f, 0.6f)) * r;
      c.Fill(Shape::Circle(p, r * rnd.Range(0.1f, 0.22f)), Paint::Solid(WithAlpha(Scale(l.bodyGlow, 0.9f), 0.25f)), Blend::Atop);
    }
  }
  // The air glows over the horizon.
  c.Glow(Shape::Ellipse({w * 0.5f, h * 1.05f}, {w * 0.7f, h * 0.12f}), WithAlpha(l.haze, 0.45f), h * 0.35f);
  Clouds(c, l, rnd);
  if (l.clouds == CloudKind::Puffs) {  // a sea of clouds below the temple
    Paint p = Paint::Cel(l.cloudLit, l.cloudShade, Color(0.0f), {0.3f, -1.0f});
    // Steps of at most 55 stay under the smallest diameter of 56, so neighbouring puffs leave no
    // sideways gap.
    for (float x = -20.0f; x < w + 40.0f; x += rnd.Range(30.0f, 55.0f))
      c.Fill(Shape::Circle({x, h * 0.97f - rnd.Range(0.0f, 24.0f)}, rnd.Range(28.0f, 46.0f)), p);
  }
  if (l.scenery == Scenery::Volcano) {  // embers rising
    for (int i = 0; i < 40; ++i)
      c.Glow(Shape::Circle({rnd.Range(0.0f, w), rnd.Range(h * 0.2f, h)}, 0.8f), WithAlpha(l.accent, 0.9f), 3.0f);
  }
  Image img = c.ToImage({kSkyW * 0.5f, kSkyH * 0.5f}, false, kSkyH / 10.0f);
  return img;
}

Image StageArt::Far(const StageLook& l) {
  Canvas& c = Begin(kFarW, kFarH);
  const float w = kFarW, h = kFarH;
  engine::Random rnd(l.seed * 31u);
  // One entry per pixel column, holding the y of the skyline. As y grows downward, a smaller value
  // is a higher peak, and h means nothing is raised there.
  heights_.assign(kFarW, h);
  // Paints whatever heights_ holds at the moment of the call, so each skyline must be complete
  // before it and may be overwritten after it. The colour drifts toward the haze lower down.
  auto fillRange = [&](const Color& top, float fade) {
    c.FillBelow(heights_, Paint::Linear({0, h * 0.3f}, top, {0, h}, Mix(top, l.haze, fade)));
  };
  switch (l.scenery) {
    case Scenery::Wasteland: {
      // Mesas: flat tops, steep sides, on a low rolling ridge.
      for (int pass = 0; pass < 2; ++pass) {
        // The back range is painted first, so the lower, nearer mesas of the second pass cover its
        // foot.
        const int mesas = pass == 0 ? 5 : 4;
        std::vector<glm::vec4> m;  // centre, half-width, height, slope
        for (int i = 0; i < mesas; ++i)
          m.push_back({rnd.Range(0.0f, w), rnd.Range(40.0f, 110.0f), rnd.Range(0.35f, 0.7f) * h * (pass ? 0.7f : 1.0f),
                       rnd.Range(14.0f, 30.0f)});
        for (int x = 0; x < kFarW; ++x) {
          float top = h - (pass ? 40.0f : 70.0f) - Ridge(static_cast<float>(x), w, l.seed + pass, 12.0f);
          for (const auto& q : m) {
            const float d = std::abs(WrapDelta(q.x, static_cast<float>(x), w));
            // The slope turns the distance from the centre into a flank. With half-width 80, slope
            // 20 and height 200, the top is flat up to 60 away, and at 70 the factor is 0.5,
            // giving h - 120. Taking the minimum lets the higher of ridge and mesas win in each
            // column.
            top = std::min(top, h - q.z * glm::clamp((q.y - d) / q.w, 0.0f, 1.0f) - 20.0f);
          }
          heights_[x] = top;
        }
        fillRange(pass == 0 ? l.farBack : l.farFront, pass == 0 ? 0.55f : 0.35f);
        // Sunlit mesa rims.
        if (pass == 0)
          for (const auto& q : m)
            Wrapped(w, q.x, q.y, [&](float x) {
              // The band straddles h - height - 20, the flat top computed above, and is drawn in
              // the first pass only, so the front range can hide it.
              c.Fill(Shape::RoundRect({x - q.y + q.w * 0.5f, h - q.z - 21.0f}, {x + q.y - q.w * 0.5f, h - q.z - 17.0f}, 2.0f),
                     Paint::Solid(WithAlpha(l.haze, 0.5f)), Blend::Atop);
            });
      }
      break;
    }
    case Scenery::Temple: {
      for (int x = 0; x < kFarW; ++x) {
        const float fx = static_cast<float>(x);
        // Folding the ridge with abs turns its troughs into peaks as well. The valleys become
        // sharp where the wave crosses zero, and none lies lower than 0.35 of the height plus 40.
        heights_[x] = h * 0.35f - std::abs(Ridge(fx, w, l.seed, 70.0f)) + 40.0f;
      }
      fillRange(l.farBack, 0.6f);
      // Floating islands with pagodas on them.
      for (int i = 0; i < 4; ++i) {
        // Place and size are drawn before Wrapped, so that an island crossing the seam looks the
        // same in both copies. Its reach of 90 * s covers the 80 * s half-width.
        const float x0 = rnd.Range(0.0f, w), y0 = rnd.Range(h * 0.45f, h * 0.7f), s = rnd.Range(0.7f, 1.2f);
        Wrapped(w, x0, 90.0f * s, [&](float x) {
          c.Fill(Shape::Polygon({{x - 80 * s, y0}, {x + 80 * s, y0}, {x + 66 * s, y0 + 18 * s}, {x + 40 * s, y0 + 30 * s},
                                 {x + 22 * s, y0 + 58 * s}, {x + 4 * s, y0 + 64 * s}, {x - 14 * s, y0 + 50 * s},
                                 {x - 42 * s, y0 + 34 * s}, {x - 70 * s, y0 + 16 * s}}),
                 Paint::Linear({0, y0}, l.farFront, {0, y0 + 64 * s}, Mix(l.farFront, l.haze, 0.6f)));
          c.Fill(Shape::RoundRect({x - 80 * s, y0 - 3 * s}, {x + 80 * s, y0 + 3 * s}, 3 * s), Paint::Solid(Mix(l.farFront, l.haze, 0.35f)));
          for (int tier = 0; tier < 3; ++tier) {
            // Tiers shrink by 8 and rise by 22. The first roof ends 21 * s above the island and
            // the second wall starts 22 * s above it, so the storeys stand on each other almost
            // without a gap.
            const float tw = (36.0f - 8.0f * tier) * s, ty = y0 - (14.0f + 22.0f * tier) * s;
            c.Fill(Shape::RoundRect({x - tw * 0.55f, ty}, {x + tw * 0.55f, ty + 14.0f * s}, 1.0f), Paint::Solid(Scale(l.farFront, 0.92f)));
            c.Fill(Shape::Polygon({{x - tw, ty + 2 * s}, {x + tw, ty + 2 * s}, {x + tw * 0.6f, ty - 7 * s}, {x - tw * 0.6f, ty - 7 * s}}),
                   Paint::Solid(Scale(l.farFront, 0.85f)));
          }
          c.Fill(Shape::Line({x, y0 - 80 * s}, {x, y0 - 64 * s}, 2.0f * s), Paint::Solid(Scale(l.farFront, 0.85f)));
        });
      }
      break;
    }
    case Scenery::City: {
      for (int pass = 0; pass < 2; ++pass) {
        const Color col = pass == 0 ? l.farBack : l.farFront;
        float x = 0.0f;
        while (x < w) {
          // Front buildings reach at most 0.55 of the height and back ones 0.8, so the back
          // skyline still shows above the front one.
          const float bw = rnd.Range(26.0f, 70.0f), bh = rnd.Range(0.25f, pass ? 0.55f : 0.8f) * h;
          const float bx = x;
          c.Fill(Shape::RoundRect({bx, h - bh}, {bx + bw - 3.0f, h}, 0.0f), Paint::Solid(col));
          // Lit windows in a loose grid.
          for (float wy = h - bh + 8.0f; wy < h - 6.0f; wy += 9.0f)
            for (float wx = bx + 5.0f; wx < bx + bw - 9.0f; wx += 8.0f)
              if (rnd.Value() < 0.32f)
                c.Fill(Shape::RoundRect({wx, wy}, {wx + 3.5f, wy + 4.5f}, 0.0f),
                       Paint::Solid(WithAlpha(rnd.Value() < 0.7f ? Hex("#ffd98a") : Hex("#8ae8ff"), pass ? 0.8f : 0.45f)));
          if (rnd.Value() < 0.3f) {  // an antenna with its warning light
            const float ax = bx + bw * 0.5f;
            c.Fill(Shape::Line({ax, h - bh}, {ax, h - bh - 22.0f}, 1.5f), Paint::Solid(col));
            c.Glow(Shape::Circle({ax, h - bh - 22.0f}, 1.5f), Hex("#ff3040"), 5.0f);
          }
          x += bw;
        }
      }
      break;
    }
    case Scenery::Volcano: {
      const float cx = w * 0.55f;
      for (int x = 0; x < kFarW; ++x) {
        // The wrapped distance lets the slope run on across the seam rather than stop at the
        // strip's edge.
        const float d = std::abs(WrapDelta(cx, static_cast<float>(x), w));
        const float cone = h * 0.78f - d * 0.62f - (d < 46.0f ? (46.0f - d) * 0.35f : 0.0f);  // the crater's notch
        // The cone is worked out as a height above the bottom and turned into y here. The maximum
        // lets rolling foothills take over where the slope falls below them.
        heights_[x] = h - std::max(cone, 60.0f + Ridge(static_cast<float>(x), w, l.seed, 16.0f));
      }
      fillRange(l.farBack, 0.35f);
      // Read now, because heights_ is overwritten for the front ridge below. The glow, lava and
      // plume hang from this point.
      const float top = heights_[static_cast<int>(cx)];
      c.Glow(Shape::Ellipse({cx, top + 4.0f}, {40.0f, 8.0f}), WithAlpha(l.accent, 0.9f), 40.0f);
      // Lava running down the slopes.
      for (int i = 0; i < 5; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        vec2 p(cx + side * rnd.Range(10.0f, 40.0f), top + 10.0f);
        for (int k = 0; k < 4; ++k) {
          const vec2 q = p + vec2(side * rnd.Range(20.0f, 45.0f), rnd.Range(28.0f, 50.0f));
          // Each piece starts as wide as the last one ended (2.6 to 2.2, then 2.2 to 1.8), so a
          // stream thins without steps.
          c.Fill(Shape::Capsule(p, q, 2.6f - 0.4f * k, 2.2f - 0.4f * k), Paint::Solid(Mix(l.accent, Hex("#ffe080"), 0.3f)), Blend::Atop);
          p = q;
        }
      }
      // The plume.
      for (int i = 0; i < 7; ++i) {
        // Each puff sits 28 higher and 10 further right than the last and is 7 wider in radius,
        // which makes the smoke spread as it drifts off.
        const vec2 p(cx + rnd.Range(-30.0f, 30.0f) + i * 10.0f, top - 20.0f - i * 28.0f);
        c.Fill(Shape::Circle(p, 22.0f + i * 7.0f), Paint::Linear(p - vec2(0, 30), Hex("#2a1414"), p + vec2(0, 30), Hex("#7a2a1a")));
      }
      // The skyline buffer is reused for a low front ridge, painted last so that it covers the
      // foot of the volcano and the ends of the lava.
      for (int x = 0; x < kFarW; ++x)
        heights_[x] = h - 45.0f - std::abs(Ridge(static_cast<float>(x), w, l.seed + 5, 30.0f));
      fillRange(l.farFront, 0.2f);
      break;
    }
  }
  // The strips pass a point on their bottom left corner, where the sky passes its centre.
  Image img = c.ToImage({0.0f, h}, false, 45.0f);
  img.tilesX = true;
  return img;
}

Image StageArt::Mid(const StageLook& l) {
  Canvas& c = Begin(kMidW, kMidH);
  const float w = kMidW, h = kMidH;
  engine::Random rnd(l.seed * 57u);
  switch (l.scenery) {
    case Scenery::Wasteland: {
      // Rock spires lit by the low sun on their right, with boulders at their feet.
      for (int i = 0; i < 5; ++i) {
        // One spire per fifth of the strip. The random part moves it only inside its own fifth, so
        // spires stay spread out.
        const float x0 = (static_cast<float>(i) + rnd.Range(0.1f, 0.8f)) * w / 5.0f;
        const float bw = rnd.Range(34.0f, 60.0f), bh = rnd.Range(0.35f, 0.85f) * h;
        Wrapped(w, x0, bw * 1.6f, [&](float x) {
          // The outline runs from the bottom left up the flank, over an off-centre peak, and down
          // the right flank. The flanks narrow from 1.3 to 0.7 half-widths on the way up.
          std::vector<vec2> pts{{x - bw * 1.3f, h}};
          const int steps = 5;
          for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / steps;
            pts.push_back({x - bw * (1.3f - 0.6f * t) + rnd.Range(-5.0f, 5.0f), h - bh * t});
          }
          pts.push_back({x + bw * 0.1f, h - bh - 6.0f});
          for (int k = steps; k >= 1; --k) {
            const float t = static_cast<float>(k) / steps;
            pts.push_back({x + bw * (1.3f - 0.6f * t) + rnd.Range(-5.0f, 5.0f), h - bh * t});
          }
          pts.push_back({x + bw * 1.3f, h});
          const Shape spire = Shape::Polygon(pts);
          Inked(c, spire, Rock(l, l.midBase, {0.8f, -0.5f}));
          for (int k = 1; k < 6; ++k) {  // strata
            const float y = h - bh * static_cast<float>(k) / 6.0f;
            // The lines are longer than the rock is wide, and the clip cuts them to its outline.
            c.FillClipped(Shape::Line({x - bw * 1.5f, y + rnd.Range(-4.0f, 4.0f)}, {x + bw * 1.5f, y + rnd.Range(-4.0f, 4.0f)}, 1.6f),
                          spire, Paint::Solid(WithAlpha(l.midShade, 0.55f)));
          }
        });
        for (int k = 0; k < 3; ++k) {
          const float bx = x0 + rnd.Range(-90.0f, 90.0f), r = rnd.Range(12.0f, 26.0f);
          Wrapped(w, bx, r * 1.5f, [&](float x) {
            // The centre lies 0.6 r above the bottom edge, so the lowest 0.4 r falls off the
            // canvas and the boulder looks sunk in the ground.
            Inked(c, Shape::Ellipse({x, h - r * 0.6f}, {r * 1.4f, r}), Rock(l, Scale(l.midBase, 0.9f), {0.8f, -0.5f}));
          });
        }
      }
      break;
    }
    case Scenery::Temple: {
      // Lacquered gates over stone steps, lanterns between them, cloud at their feet.
      const Paint lacquer = [&] {
        Paint p = Paint::Cel(l.accent, Scale(ShadowOf(l.accent), 0.85f), WithAlpha(Lighten(l.accent, 0.4f), 0.8f), {-0.6f, -0.8f});
        p.highlightAt = 0.6f;
        return p;
      }();
      const Paint stone = Rock(l, l.midBase, {-0.6f, -0.8f});
      const Paint roof = Paint::Linear({0, 0}, Hex("#2c4a5a"), {0, 30}, Hex("#16262e"));
      for (int g = 0; g < 2; ++g) {
        const float cx = w * (0.25f + 0.5f * static_cast<float>(g)), top = h * 0.22f, span = 120.0f;
        // Pillars come first and the beams and roof after them, so the crosspieces lie in front of
        // the posts.
        for (float side : {-1.0f, 1.0f}) {
          const float px = cx + side * span * 0.5f;
          Inked(c, Shape::RoundRect({px - 9.0f, top + 20.0f}, {px + 9.0f, h - 10.0f}, 2.0f), lacquer);
          Inked(c, Shape::RoundRect({px - 14.0f, h - 26.0f}, {px + 14.0f, h - 8.0f}, 3.0f), stone);
        }
        Inked(c, Shape::RoundRect({cx - span * 0.62f, top + 44.0f}, {cx + span * 0.62f, top + 54.0f}, 2.0f), lacquer);
        // The eaves end 4 above `top` while the middle dips 2 below it, which gives the roof its
        // upturned tips.
        Inked(c, Shape::Polygon({{cx - span * 0.85f, top - 4.0f}, {cx - span * 0.7f, top + 14.0f}, {cx + span * 0.7f, top + 14.0f},
                                 {cx + span * 0.85f, top - 4.0f}, {cx, top + 2.0f}}),
              roof);
        Inked(c, Shape::RoundRect({cx - span * 0.66f, top + 14.0f}, {cx + span * 0.66f, top + 24.0f}, 2.0f), lacquer);
        // The plaque exactly fills the space between the upper beam's underside at top + 24 and
        // the lower beam's top at top + 44.
        Inked(c, Shape::RoundRect({cx - 9.0f, top + 24.0f}, {cx + 9.0f, top + 44.0f}, 1.0f), Paint::Solid(Hex("#f2d27a")));
        // A stone lantern beside each gate.
        const float lx = cx + span * 0.95f;
        Inked(c, Shape::RoundRect({lx - 5.0f, h - 70.0f}, {lx + 5.0f, h - 12.0f}, 2.0f), stone);
        Inked(c, Shape::RoundRect({lx - 13.0f, h - 92.0f}, {lx + 13.0f, h - 70.0f}, 4.0f), stone);
        c.Glow(Shape::RoundRect({lx - 6.0f, h - 88.0f}, {lx + 6.0f, h - 74.0f}, 2.0f), Hex("#ffd070"), 6.0f);
        Inked(c, Shape::Polygon({{lx - 20.0f, h - 92.0f}, {lx + 20.0f, h - 92.0f}, {lx, h - 108.0f}}), stone);
      }
      Paint cloud = Paint::Cel(Hex("#ffffff"), Hex("#c4d6f0"), Color(0.0f), {0.3f, -1.0f});
      for (float x = 0.0f; x < w; x += rnd.Range(24.0f, 40.0f))
        Wrapped(w, x, 40.0f, [&](float xx) { c.Fill(Shape::Circle({xx, h - rnd.Range(0.0f, 10.0f)}, rnd.Range(18.0f, 32.0f)), cloud); });
      break;
    }
    case Scenery::City: {
      const Color neon[] = {l.accent, Hex("#2de2ff"), Hex("#ffe14a"), Hex("#9a5cff")};
      float x = 0.0f;
      int n = 0;
      while (x < w - 40.0f) {
        // The width is cut to what is left, so the last building ends inside the strip. The loop
        // stops once 40 or less remains, which avoids slivers.
        const float bw = std::min(rnd.Range(70.0f, 130.0f), w - x), bh = rnd.Range(0.45f, 0.95f) * h;
        // Four units are left free on either side, so neighbours stand 8 apart.
        const vec2 lo(x + 4.0f, h - bh), hi(x + bw - 4.0f, h);
        c.Fill(Shape::RoundRect(lo, hi, 0.0f), Paint::Linear(lo, l.midBase, {lo.x, h}, l.midShade));
        c.Fill(Shape::RoundRect(lo, {hi.x, lo.y + 3.0f}, 0.0f), Paint::Solid(l.midLight));  // a moonlit parapet
        for (float wy = lo.y + 14.0f; wy < h - 20.0f; wy += 16.0f)
          for (float wx = lo.x + 8.0f; wx < hi.x - 14.0f; wx += 14.0f) {
            const bool lit = rnd.Value() < 0.4f;
            c.Fill(Shape::RoundRect({wx, wy}, {wx + 7.0f, wy + 9.0f}, 1.0f),
                   Paint::Solid(lit ? WithAlpha(Hex("#ffd98a"), 0.9f) : WithAlpha(Hex("#2a2a50"), 1.0f)));
          }
        // A neon sign hung on the front.
        const Color col = neon[n++ % 4];
        const float sx = rnd.Range(lo.x + 10.0f, hi.x - 24.0f), sy = rnd.Range(lo.y + 20.0f, h - 110.0f);
        const bool tall = rnd.Value() < 0.5f;
        // Upright signs are 16 by 80. Wide ones are 60 by 22, but shortened where needed to stop 6
        // before the building's edge.
        const vec2 s0(sx, sy), s1 = tall ? vec2(sx + 16.0f, sy + 80.0f) : vec2(sx + std::min(60.0f, hi.x - sx - 6.0f), sy + 22.0f);
        // The order makes the tube: halo first, then a dark board over the halo's middle, then the
        // bright hollow frame on top.
        c.Glow(Shape::RoundRect(s0, s1, 3.0f), WithAlpha(col, 0.55f), 16.0f);
        c.Fill(Shape::RoundRect(s0, s1, 3.0f), Paint::Solid(Hex("#140a1e")));
        c.Fill(Shape::RoundRect(s0, s1, 3.0f).Hollow(2.2f), Paint::Solid(Lighten(col, 0.4f)));
        for (int k = 0; k < 3; ++k) {  // its glowing letters, as bars
          const vec2 m = tall ? vec2(sx + 8.0f, sy + 14.0f + 26.0f * k) : vec2(sx + 10.0f + 16.0f * k, sy + 11.0f);
          c.Fill(Shape::RoundRect(m - vec2(4.0f, 5.0f), m + vec2(4.0f, 5.0f), 1.5f), Paint::Solid(Lighten(col, 0.6f)));
        }
        x += bw;
      }
      break;
    }
    case Scenery::Volcano: {
      // Jagged black rock lit red from below, split by glowing cracks.
      for (int i = 0; i < 7; ++i) {
        const float x0 = (static_cast<float>(i) + rnd.Range(0.0f, 0.8f)) * w / 7.0f;
        const float bw = rnd.Range(40.0f, 80.0f), bh = rnd.Range(0.25f, 0.7f) * h;
        Wrapped(w, x0, bw * 1.5f, [&](float x) {
          const Shape rock = Shape::Polygon({{x - bw * 1.4f, h}, {x - bw * 0.9f, h - bh * 0.55f}, {x - bw * 0.4f, h - bh * 0.7f},
                                             {x - bw * 0.1f, h - bh}, {x + bw * 0.35f, h - bh * 0.75f}, {x + bw * 0.8f, h - bh * 0.8f},
                                             {x + bw * 1.4f, h}});
          Paint lit = Rock(l, l.midBase, {0.2f, 1.0f});
          // Changes only this copy of the rock paint, after Rock has set its defaults.
          lit.c2 = WithAlpha(Mix(l.midBase, l.midLight, 0.6f), 0.8f);
          lit.highlightAt = 0.8f;
          Inked(c, rock, lit);
          vec2 p(x + rnd.Range(-bw * 0.3f, bw * 0.3f), h - bh * 0.7f);
          for (int k = 0; k < 4; ++k) {
            // Four steps of 0.18 bh from a start at 0.7 bh cover 0.72 bh, so the crack runs just
            // past the bottom edge and never ends in mid-rock.
            const vec2 q = p + vec2(rnd.Range(-18.0f, 18.0f), bh * 0.18f);
            c.FillClipped(Shape::Line(p, q, 2.4f), rock, Paint::Solid(Mix(l.accent, Hex("#ffe080"), 0.4f)));
            c.Glow(Shape::Line(p, q, 1.0f), WithAlpha(l.accent, 0.5f), 6.0f);
            p = q;
          }
        });
      }
      break;
    }
  }
  Image img = c.ToImage({0.0f, h}, false, 72.0f);
  img.tilesX = true;
  return img;
}

Image StageArt::Ground(const StageLook& l) {
  Canvas& c = Begin(kGroundW, kGroundH);
  const float w = kGroundW, h = kGroundH;
  constexpr float lip = 14.0f;  // the walking surface seen from the side
  engine::Random rnd(l.seed * 77u);
  c.FillAll(Paint::Linear({0, lip}, l.groundBody, {0, h}, l.groundDeep));
  // This and the other full-width bands run 4 units past both sides, so that their ends fall
  // outside the canvas and do not show at the seam.
  c.Fill(Shape::RoundRect({-4.0f, 0.0f}, {w + 4.0f, lip}, 0.0f), Paint::Linear({0, 0}, Lighten(l.groundTop, 0.2f), {0, lip}, l.groundTop));
  c.Fill(Shape::Line({-4.0f, lip}, {w + 4.0f, lip}, 2.0f), Paint::Solid(WithAlpha(kInk, 0.6f)));
  switch (l.scenery) {
    case Scenery::Wasteland:
      for (int i = 0; i < 9; ++i) {  // cracks in the baked earth
        vec2 p(rnd.Range(0.0f, w), rnd.Range(lip + 6.0f, h - 20.0f));
        for (int k = 0; k < 3; ++k) {
          const vec2 q = p + vec2(rnd.Range(14.0f, 30.0f), rnd.Range(-10.0f, 12.0f));
          // Both ends move with x, so the wrapped copy keeps the segment's slope. A segment is at
          // most 30 long sideways, which the reach of 40 covers.
          Wrapped(w, p.x, 40.0f, [&](float x) { c.Fill(Shape::Line({x, p.y}, {x + q.x - p.x, q.y}, 1.6f), Paint::Solid(l.groundLine)); });
          p = q;
        }
      }
      for (int i = 0; i < 18; ++i) {  // pebbles on the surface
        const float x = rnd.Range(0.0f, w), r = rnd.Range(1.5f, 4.0f);
        Wrapped(w, x, 6.0f, [&](float xx) {
          c.Fill(Shape::Ellipse({xx, rnd.Range(3.0f, lip - 2.0f)}, {r * 1.4f, r}),
                 Paint::Cel(Scale(l.groundTop, 0.8f), l.groundLine, Color(0.0f), {0.6f, -1.0f}));
        });
      }
      break;
    case Scenery::Temple:
      for (int row = 0; row < 4; ++row) {  // dressed stone blocks
        const float y0 = lip + 4.0f + static_cast<float>(row) * 32.0f;
        // Odd rows shift by half a block, so the joints do not line up. Starting at -64 makes
        // those rows begin with a block cut in half by the left edge.
        const float off = row % 2 ? 32.0f : 0.0f;
        for (float x = -64.0f + off; x < w; x += 64.0f) {
          const float shade = rnd.Range(0.92f, 1.04f);
          c.Fill(Shape::RoundRect({x + 2.0f, y0}, {x + 62.0f, y0 + 28.0f}, 3.0f),
                 Paint::Linear({0, y0}, Scale(l.groundBody, shade), {0, y0 + 28.0f}, Scale(Mix(l.groundBody, l.groundDeep, 0.4f), shade)));
        }
      }
      c.Fill(Shape::RoundRect({-4.0f, lip - 4.0f}, {w + 4.0f, lip}, 0.0f), Paint::Solid(Hex("#d8b860")));  // gold trim
      break;
    case Scenery::City:
      c.Fill(Shape::RoundRect({-4.0f, lip}, {w + 4.0f, lip + 8.0f}, 0.0f), Paint::Solid(Scale(l.groundTop, 0.7f)));  // kerb
      // The marks repeat every 128 units, so their spacing carries on across the seam only if
      // kGroundW is a multiple of 128.
      for (float x = 16.0f; x < w; x += 128.0f)  // lane marks
        c.Fill(Shape::RoundRect({x, h * 0.62f}, {x + 64.0f, h * 0.62f + 5.0f}, 2.0f), Paint::Solid(WithAlpha(l.groundLine, 0.85f)));
      for (int i = 0; i < 10; ++i) {  // wet reflections of the neon
        const float x = rnd.Range(0.0f, w);
        const Color col = i % 3 == 0 ? l.accent : i % 3 == 1 ? Hex("#2de2ff") : Hex("#ffd98a");
        Wrapped(w, x, 10.0f, [&](float xx) {
          c.Fill(Shape::RoundRect({xx - 3.0f, lip + 10.0f}, {xx + 3.0f, h - 10.0f}, 3.0f),
                 Paint::Linear({0, lip + 10.0f}, WithAlpha(col, 0.35f), {0, h}, WithAlpha(col, 0.0f)), Blend::Add);
        });
      }
      break;
    case Scenery::Volcano:
      for (int i = 0; i < 6; ++i) {  // lava seams
        vec2 p(rnd.Range(0.0f, w), rnd.Range(lip + 8.0f, h - 30.0f));
        for (int k = 0; k < 3; ++k) {
          const vec2 q = p + vec2(rnd.Range(16.0f, 36.0f), rnd.Range(-8.0f, 10.0f));
          // The reach is wider than for the cracks because a segment can be 36 long and its glow
          // spreads 8 further.
          Wrapped(w, p.x, 60.0f, [&](float x) {
            const Shape seam = Shape::Line({x, p.y}, {x + q.x - p.x, q.y}, 3.0f);
            c.Glow(seam, WithAlpha(l.accent, 0.5f), 8.0f);
            c.Fill(seam, Paint::Solid(Mix(l.groundLine, Hex("#ffe080"), 0.35f)));
          });
          p = q;
        }
      }
      c.Fill(Shape::Line({-4.0f, 1.5f}, {w + 4.0f, 1.5f}, 3.0f), Paint::Solid(WithAlpha(l.accent, 0.5f)));  // glow on the edge
      break;
  }
  // The point passed here is halfway down the walking surface, at y 7, and not the top or bottom
  // edge of the strip.
  Image img = c.ToImage({0.0f, lip * 0.5f}, false, 72.0f);
  img.tilesX = true;
  return img;
}

}  // namespace tempest::game::art
