// The raster loops live on glm's small vector operators; at -O2 GCC leaves them as calls
// unless told to inline them, which costs several times the work.
#define GLM_FORCE_INLINE
#include "engine/render/art/canvas.h"

#include "engine/render/art/shape_sdf.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace tempest::engine::art {
namespace {

using glm::vec2;
using glm::vec4;
using namespace sdf;

// Blending works on colours already multiplied by alpha, so scaling all four channels by a
// coverage is enough to fade a pixel.
vec4 Premul(const Color& c) { return {glm::vec3(c) * c.a, c.a}; }

// Both sides are premultiplied: half-clear red (0.5, 0, 0, 0.5) laid Normal over opaque blue gives
// (0.5, 0, 0.5, 1). Atop leaves the alpha of `d` as it was, Behind fills only what `d` leaves
// uncovered, and Erase uses nothing of `s` but its alpha. Add can push colour above 1, which
// ToImage clamps.
TEMPEST_ART_HOT void BlendPixel(vec4& d, const vec4& s, Blend blend) {
  switch (blend) {
    case Blend::Normal: d = s.a >= 1.0f ? s : s + d * (1.0f - s.a); break;
    case Blend::Add: d = vec4(glm::vec3(d) + glm::vec3(s), std::min(1.0f, d.a + s.a)); break;
    case Blend::Atop: d = s * d.a + d * (1.0f - s.a); break;
    case Blend::Behind: d = d + s * (1.0f - d.a); break;
    case Blend::Erase: d = d * (1.0f - s.a); break;
  }
}

// Running-sum box blur of one line of `count` values `stride` apart, in place.
template <class T>
void BoxLine(T* data, int count, int stride, int radius, std::vector<T>& tmp) {
  if (radius <= 0 || count <= 1) return;
  tmp.resize(static_cast<std::size_t>(count));
  // Copied first, because the results overwrite `data` while later windows still need the old
  // values.
  for (int i = 0; i < count; ++i) tmp[i] = data[i * stride];
  const float inv = 1.0f / static_cast<float>(2 * radius + 1);
  // The window starts centred on value 0, and its left half repeats that end value. Values 0, 3, 0
  // with radius 1 start with a sum of 0·2 + 3 = 3, and each result is 1.
  T sum = tmp[0] * static_cast<float>(radius + 1);
  for (int i = 1; i <= radius; ++i) sum += tmp[std::min(i, count - 1)];
  for (int i = 0; i < count; ++i) {
    data[i * stride] = sum * inv;
    sum += tmp[std::min(i + radius + 1, count - 1)] - tmp[std::max(i - radius, 0)];
  }
}

// Three box passes each way approximate a Gaussian of sigma `sigma`.
template <class T>
void GaussianApprox(T* data, int w, int h, int stride, float sigma) {
  // Three boxes of width 2r + 1 have the variance ((2r + 1)² - 1) / 4, solved here for r: sigma 2
  // gives (√17 - 1) / 2 ≈ 1.56, rounded to 2. Below a sigma of about 0.87, r is 0 and nothing is
  // blurred.
  const int box = std::max(0, static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f)));
  if (box == 0) return;
  std::vector<T> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) BoxLine(data + y * stride, w, 1, box, tmp);
    for (int x = 0; x < w; ++x) BoxLine(data + x, h, stride, box, tmp);
  }
}

// Scrambles the bits of `x` into a repeatable value in 0..1; 24 bits are kept because a float
// holds them exactly.
float Hash01(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

// ---- Paint ---------------------------------------------------------------------------------

Paint Paint::Solid(const Color& c) {
  Paint p;
  p.c0 = c;
  return p;
}

Paint Paint::Linear(vec2 a, const Color& ca, vec2 b, const Color& cb) {
  Paint p;
  p.kind = Kind::Linear;
  p.p0 = a, p.c0 = ca, p.p1 = b, p.c1 = cb;
  return p;
}

Paint Paint::Linear3(vec2 a, const Color& ca, float m, const Color& cm, vec2 b, const Color& cb) {
  Paint p = Linear(a, ca, b, cb);
  p.mid = m, p.c2 = cm;
  return p;
}

Paint Paint::Radial(vec2 centre, float radius, const Color& inner, const Color& outer) {
  Paint p;
  p.kind = Kind::Radial;
  // p1 carries the radius in its x; ToPixelPaint turns it into a reciprocal in pixels.
  p.p0 = centre, p.p1 = vec2(radius, 0.0f), p.c0 = inner, p.c1 = outer;
  return p;
}

Paint Paint::Cel(const Color& base, const Color& shadow, const Color& highlight, vec2 light) {
  Paint p;
  p.kind = Kind::Cel;
  // p0 holds the direction of the light here, not a place, and c2 the highlight, which an alpha of
  // 0 switches off.
  p.c0 = base, p.c1 = shadow, p.c2 = highlight, p.p0 = light;
  return p;
}

// ---- Shape ---------------------------------------------------------------------------------

Shape Shape::Circle(vec2 c, float r) {
  Shape s;
  s.a = c, s.ra = r;
  return s;
}

Shape Shape::Capsule(vec2 a, vec2 b, float ra, float rb) {
  Shape s;
  s.kind = Kind::Capsule;
  s.a = a, s.b = b, s.ra = ra, s.rb = rb;
  return s;
}

Shape Shape::Ellipse(vec2 c, vec2 radii, float angle) {
  Shape s;
  s.kind = Kind::Ellipse;
  s.a = c, s.ra = radii.x, s.rb = radii.y, s.angle = angle;
  return s;
}

Shape Shape::RoundRect(vec2 min, vec2 max, float radius) {
  Shape s;
  s.kind = Kind::RoundRect;
  s.a = min, s.b = max, s.ra = radius;
  return s;
}

Shape Shape::Polygon(std::vector<vec2> pts) {
  Shape s;
  s.kind = Kind::Polygon;
  s.points = std::move(pts);
  return s;
}

Shape Shape::Grown(float d) const {
  Shape s = *this;
  s.grow += d;
  return s;
}

Shape Shape::Hollow(float width) const {
  Shape s = *this;
  s.ring = width * 0.5f;
  return s;
}

// The paint moved into pixel space with premultiplied colours, ready for the inner loop.
struct Canvas::PixelPaint {
  Paint::Kind kind;
  vec4 c0, c1, c2;
  vec2 p0, axis;  // gradient origin and axis / length² (linear) or 1/radius (radial)
  glm::vec3 light;
  float mid, shadowAt, highlightAt;
  bool hasHighlight;

  // c2 is the middle stop and counts only when `mid` lies strictly between 0 and 1, which also
  // keeps both divisions from zero. With mid 0.25, t = 0.5 is a third of the way from c2 to c1.
  TEMPEST_ART_HOT vec4 Ramp(float t) const {
    t = glm::clamp(t, 0.0f, 1.0f);
    if (mid > 0.0f && mid < 1.0f)
      return t < mid ? glm::mix(c0, c2, t / mid) : glm::mix(c2, c1, (t - mid) / (1.0f - mid));
    return glm::mix(c0, c1, t);
  }
  bool NeedsNormal() const { return kind == Paint::Kind::Cel; }
  TEMPEST_ART_HOT vec4 At(vec2 p, vec2 n) const {
    switch (kind) {
      case Paint::Kind::Solid: return c0;
      case Paint::Kind::Linear: return Ramp(glm::dot(p - p0, axis));
      case Paint::Kind::Radial: return Ramp(glm::length(p - p0) * axis.x);
      case Paint::Kind::Cel: {
        // The 2D offset read as a bulge: a sphere for discs, a cylinder for limbs.
        const float l2 = std::min(glm::dot(n, n), 1.0f);
        // l2 is capped at 1 so the root stays real; n = 0 faces the viewer, and a length of 1 lies
        // on the rim.
        const float lit = glm::dot(glm::vec3(n, std::sqrt(1.0f - l2)), light);
        vec4 c = glm::mix(c1, c0, glm::smoothstep(shadowAt - 0.035f, shadowAt + 0.035f, lit));
        if (hasHighlight) c = glm::mix(c, c2, glm::smoothstep(highlightAt - 0.03f, highlightAt + 0.03f, lit));
        return c;
      }
    }
    return c0;
  }
};

// ---- Canvas --------------------------------------------------------------------------------

void Canvas::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  px_.assign(static_cast<std::size_t>(width_) * height_, vec4(0.0f));
  // dirty_ holds left, top, right and bottom, the last two exclusive, and is empty while left >=
  // right. Pixels outside it must be fully clear, as Clear, KeepInside and ToImage's crop look
  // nowhere else.
  dirty_ = {0, 0, 0, 0};
  ResetView();
}

void Canvas::Clear() {
  for (int y = dirty_.y; y < dirty_.w; ++y)
    std::fill(px_.begin() + y * width_ + dirty_.x, px_.begin() + y * width_ + dirty_.z, vec4(0.0f));
  dirty_ = {0, 0, 0, 0};
}

void Canvas::Reuse(int width, int height) {
  if (width != width_ || height != height_) {
    Reset(width, height);
    return;
  }
  Clear();
  ResetView();
}

void Canvas::SetView(vec2 originPx, float unitPx, bool yUp) {
  origin_ = originPx;
  unit_ = unitPx;
  yUp_ = yUp;
}

void Canvas::Touch(int x0, int y0, int x1, int y1) {
  if (x0 >= x1 || y0 >= y1) return;
  // An empty box is replaced, not joined: joining {40, 50, 60, 70} to {0, 0, 0, 0} would stretch
  // it to the corner.
  if (dirty_.x >= dirty_.z) {
    dirty_ = {x0, y0, x1, y1};
    return;
  }
  dirty_ = {std::min(dirty_.x, x0), std::min(dirty_.y, y0), std::max(dirty_.z, x1), std::max(dirty_.w, y1)};
}

Canvas::PixelPaint Canvas::ToPixelPaint(const Paint& p) const {
  PixelPaint q;
  q.kind = p.kind;
  q.c0 = Premul(p.c0), q.c1 = Premul(p.c1), q.c2 = Premul(p.c2);
  q.mid = p.mid, q.shadowAt = p.shadowAt, q.highlightAt = p.highlightAt;
  q.hasHighlight = p.c2.a > 0.0f;
  q.p0 = ToPixels(p.p0);
  q.axis = vec2(0.0f);
  q.light = glm::vec3(0.0f, 0.0f, 1.0f);
  switch (p.kind) {
    case Paint::Kind::Solid: break;
    case Paint::Kind::Linear: {
      // Dividing by the squared length lets one dot product give t: from x = 10 to 30 the axis is
      // 20 / 400 = 0.05, so x = 15 gives 0.25. Two equal points give a zero axis, and c0
      // everywhere.
      const vec2 d = ToPixels(p.p1) - q.p0;
      const float l2 = glm::dot(d, d);
      q.axis = l2 > 0.0f ? d / l2 : vec2(0.0f);
      break;
    }
    case Paint::Kind::Radial: q.axis = vec2(1.0f / std::max(p.p1.x * unit_, 1e-3f), 0.0f); break;
    case Paint::Kind::Cel: {
      // Light comes a little from the viewer's side too, so faces are mostly lit.
      const vec2 l = glm::length(p.p0) > 0.0f ? glm::normalize(p.p0) : vec2(0.0f, 1.0f);
      // Pixel y runs down, so the light's y is flipped in a y-up view.
      q.light = glm::normalize(glm::vec3(l.x, yUp_ ? -l.y : l.y, 0.55f));
      break;
    }
  }
  return q;
}

// Walks the pixel box `b` row by row and turns the signed distance at a pixel centre (negative
// inside) into coverage. The distance also tells how many pixels ahead are surely full or surely
// empty, so long runs pass without measuring the shape at each one. Shape and clip are template
// arguments, so an unclipped fill is compiled without the clip tests.
template <class Sdf, class Clip>
void Canvas::Raster(const Sdf& sdf, const Clip& clip, vec4 b, const PixelPaint& paint, Blend blend, float glowPx) {
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(b.z)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(b.w)) + 1);
  if (x0 >= x1 || y0 >= y1) return;
  // Erase only lowers pixels, so it cannot paint outside the box already marked.
  if (blend != Blend::Erase) Touch(x0, y0, x1, y1);
  const bool normal = paint.NeedsNormal();
  const float invGlow = glowPx > 0.0f ? 1.0f / glowPx : 0.0f;
  const float reach = glowPx > 0.0f ? glowPx : 0.5f;  // beyond this distance nothing is painted
  for (int y = y0; y < y1; ++y) {
    vec4* row = px_.data() + static_cast<std::size_t>(y) * width_;
    const float py = static_cast<float>(y) + 0.5f;
    Span span = sdf.Row(py, reach + 1.0f);
    if constexpr (!std::is_same_v<Clip, NoClip>) {
      const Span cs = clip.Row(py, 1.5f);
      span = {std::max(span.x0, cs.x0), std::min(span.x1, cs.x1)};
    }
    if (span.Empty()) continue;
    const int sx0 = std::max(x0, static_cast<int>(std::floor(span.x0)));
    const int sx1 = std::min(x1, static_cast<int>(std::ceil(span.x1)) + 1);
    int inside = 0;  // pixels ahead known to be fully covered (distances change by 1 per pixel)
    for (int x = sx0; x < sx1; ++x) {
      const vec2 p(static_cast<float>(x) + 0.5f, py);
      // Only a distance with kTrust of at least 1 may promise covered pixels, and a glow takes the
      // full path. The clip is still measured, as it may cut through the inside of the shape.
      if (inside > 0 && Sdf::kTrust >= 1.0f && glowPx <= 0.0f) {
        --inside;
        vec4 s;
        if constexpr (!std::is_same_v<Clip, NoClip>) {
          const float dc = clip.Dist(p);
          if (dc >= 0.5f) continue;
          s = paint.At(p, normal ? sdf.Normal(p) : vec2(0.0f)) * std::min(0.5f - dc, 1.0f);
        } else {
          s = paint.At(p, normal ? sdf.Normal(p) : vec2(0.0f));
        }
        BlendPixel(row[x], s, blend);
        continue;
      }
      const float d = sdf.Dist(p);
      // At d = -6.2 this gives int(5.7) - 1 = 4: four pixels on, the distance is still at most
      // -2.2, fully covered.
      if (d < -1.5f) inside = static_cast<int>(-d - 0.5f) - 1;
      // With d = 5, a reach of 0.5 and a kTrust of 1, int(4.5) - 1 = 3 pixels are skipped and the
      // loop's own step lands on the fourth, still at least 1 away. A kTrust below 1 shortens the
      // jump.
      if (d >= reach) {
        // Nothing within d of here: jump the pixels that are surely empty too.
        x += std::max(0, static_cast<int>((d - reach) * Sdf::kTrust) - 1);
        continue;
      }
      float cov;
      if (glowPx > 0.0f) {
        // Full inside, then falling with the square: 4 pixels out in an 8-pixel glow, f is 0.5 and
        // the coverage 0.25.
        const float f = std::max(0.0f, 1.0f - std::max(d, 0.0f) * invGlow);
        cov = f * f;
      } else {
        // An edge through the pixel centre (d = 0) covers half of it, and d = -0.2 covers 0.7.
        cov = std::min(0.5f - d, 1.0f);
      }
      if constexpr (!std::is_same_v<Clip, NoClip>) {
        const float dc = clip.Dist(p);
        if (dc >= 0.5f) {
          x += std::max(0, static_cast<int>((dc - 0.5f) * Clip::kTrust) - 1);
          continue;
        }
        cov *= std::min(0.5f - dc, 1.0f);
      }
      if (cov <= 0.0f) continue;
      const vec4 s = paint.At(p, normal ? sdf.Normal(p) : vec2(0.0f)) * cov;
      BlendPixel(row[x], s, blend);
    }
  }
}

// Calls `f` with the shape's distance function in pixel space (grown or hollowed as asked)
// and its pixel bounds.
template <class F>
void Canvas::WithPixelSdf(const Shape& s, float pad, F&& f) const {
  const float grow = s.grow * unit_;
  const float ring = s.ring * unit_;
  // The box must hold all that is painted: a glow of 8 and a growth of 2 widen it by 11, one pixel
  // being for the soft edge. A shrinking shape keeps its full box.
  pad += std::max(grow + ring, 0.0f) + 1.0f;
  auto run = [&](const auto& inner) {
    using Inner = std::decay_t<decltype(inner)>;
    f(Offset<Inner>{inner, grow, ring}, inner.Bounds() + vec4(-pad, -pad, pad, pad));
  };
  switch (s.kind) {
    case Shape::Kind::Circle: run(CircleSdf{ToPixels(s.a), std::max(s.ra * unit_, 1e-3f)}); break;
    case Shape::Kind::Capsule:
      run(CapsuleSdf(ToPixels(s.a), ToPixels(s.b), std::max(s.ra * unit_, 1e-3f), std::max(s.rb * unit_, 1e-3f)));
      break;
    case Shape::Kind::Ellipse: {
      const float ang = yUp_ ? -s.angle : s.angle;
      run(EllipseSdf{ToPixels(s.a), glm::max(vec2(s.ra, s.rb) * unit_, 1e-3f), std::cos(ang), std::sin(ang)});
      break;
    }
    case Shape::Kind::RoundRect: {
      const vec2 a = ToPixels(s.a), b = ToPixels(s.b);
      const vec2 h = glm::abs(b - a) * 0.5f;
      // The corner radius stops at half the shorter side: a 20×6 rectangle asked for 5 gets 3.
      run(RoundRectSdf{(a + b) * 0.5f, h, std::min(s.ra * unit_, std::min(h.x, h.y))});
      break;
    }
    case Shape::Kind::Polygon: {
      // `f` is not called, so such a polygon draws nothing and as a clip lets nothing through,
      // while KeepInside leaves the canvas as it is.
      if (s.points.size() < 3) return;
      std::vector<vec2> pts(s.points.size());
      for (std::size_t i = 0; i < pts.size(); ++i) pts[i] = ToPixels(s.points[i]);
      run(PolygonSdf(pts));
      break;
    }
  }
}

void Canvas::Draw(const Shape& s, const Paint& paint, Blend blend, float glowPx, const Shape* clip) {
  const PixelPaint pp = ToPixelPaint(paint);
  // The ellipse's distance is an estimate that runs short away from it: give its glow room.
  const float pad = glowPx * (s.kind == Shape::Kind::Ellipse ? 2.0f : 1.0f);
  WithPixelSdf(s, pad, [&](const auto& sdf, vec4 bounds) {
    if (!clip) {
      Raster(sdf, NoClip{}, bounds, pp, blend, glowPx);
      return;
    }
    WithPixelSdf(*clip, 0.0f, [&](const auto& clipSdf, vec4 cb) {
      const vec4 both(std::max(bounds.x, cb.x), std::max(bounds.y, cb.y), std::min(bounds.z, cb.z), std::min(bounds.w, cb.w));
      Raster(sdf, clipSdf, both, pp, blend, glowPx);
    });
  });
}

void Canvas::Fill(const Shape& shape, const Paint& paint, Blend blend) { Draw(shape, paint, blend, 0.0f, nullptr); }

void Canvas::FillClipped(const Shape& shape, const Shape& clip, const Paint& paint, Blend blend) {
  Draw(shape, paint, blend, 0.0f, &clip);
}

void Canvas::Glow(const Shape& shape, const Color& color, float radius, Blend blend) {
  // Raster reads a glow of 0 as a plain fill, so a tiny radius is held at half a pixel.
  Draw(shape, Paint::Solid(color), blend, std::max(radius * unit_, 0.5f), nullptr);
}

void Canvas::FillAll(const Paint& paint, Blend blend) {
  const PixelPaint pp = ToPixelPaint(paint);
  if (blend != Blend::Erase && blend != Blend::Atop) Touch(0, 0, width_, height_);
  for (int y = 0; y < height_; ++y) {
    vec4* row = px_.data() + static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) {
      const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The zero normal makes a Cel paint flat here, as on a face turned to the viewer: `lit` is
      // 0.55 / √(1 + 0.55²) ≈ 0.48 everywhere.
      BlendPixel(row[x], pp.At(p, vec2(0.0f)), blend);
    }
  }
}

// `top` holds the y of the surface in pixels, one for each column; a length other than the canvas
// width draws nothing.
void Canvas::FillBelow(std::span<const float> top, const Paint& paint, Blend blend) {
  if (static_cast<int>(top.size()) != width_ || height_ == 0) return;
  const PixelPaint pp = ToPixelPaint(paint);
  float highest = static_cast<float>(height_);
  for (float t : top) highest = std::min(highest, t);
  if (blend != Blend::Erase) Touch(0, std::max(0, static_cast<int>(highest) - 1), width_, height_);
  for (int x = 0; x < width_; ++x) {
    const float t = top[x];
    const float slope = 0.5f * (top[std::min(x + 1, width_ - 1)] - top[std::max(x - 1, 0)]);
    const float k = 1.0f / std::sqrt(1.0f + slope * slope);  // distance to the slope, not the column
    // Coverage begins 0.5 / k above the surface: with slope 1 that is 0.71 pixels, and the loop
    // starts at least 2.41 above.
    const int yStart = std::max(0, static_cast<int>(std::floor(t - 1.0f / k - 1.0f)));
    for (int y = yStart; y < height_; ++y) {
      const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cov = glm::clamp(0.5f + (p.y - t) * k, 0.0f, 1.0f);
      if (cov <= 0.0f) continue;
      BlendPixel(px_[static_cast<std::size_t>(y) * width_ + x], pp.At(p, vec2(0.0f)) * cov, blend);
    }
  }
}

// Scales what is painted by the shape's coverage. The bounds go unused, since pixels beyond them
// have to be wiped too.
void Canvas::KeepInside(const Shape& shape) {
  if (dirty_.x >= dirty_.z) return;
  WithPixelSdf(shape, 0.0f, [&](const auto& sdf, vec4) {
    for (int y = dirty_.y; y < dirty_.w; ++y)
      for (int x = dirty_.x; x < dirty_.z; ++x) {
        const float cov = glm::clamp(0.5f - sdf.Dist(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), 0.0f, 1.0f);
        px_[static_cast<std::size_t>(y) * width_ + x] *= cov;
      }
  });
}

// Builds a half-size mask of the figure's alpha, blurs it, drags it upward when risePx asks, then
// tints it and blends it Behind the figure. Lengths are in pixels, whatever the view; an empty
// canvas gets no aura.
void Canvas::AuraBehind(const Color& color, float radiusPx, float risePx, std::uint32_t seed) {
  if (dirty_.x >= dirty_.z) return;
  // Worked at half resolution: the glow is soft, so nothing is lost and it costs a quarter.
  const int m = static_cast<int>(std::ceil(radiusPx * 1.5f));
  const int x0 = std::max(0, dirty_.x - m), x1 = std::min(width_, dirty_.z + m);
  const int y0 = std::max(0, dirty_.y - m - static_cast<int>(risePx)), y1 = std::min(height_, dirty_.w + m);
  const int w = (x1 - x0 + 1) / 2, h = (y1 - y0 + 1) / 2;
  if (w <= 0 || h <= 0) return;
  std::vector<float> mask(static_cast<std::size_t>(w) * h, 0.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float a = 0.0f;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = std::min(x0 + x * 2 + dx, width_ - 1), sy = std::min(y0 + y * 2 + dy, height_ - 1);
          a += px_[static_cast<std::size_t>(sy) * width_ + sx].a;
        }
      mask[static_cast<std::size_t>(y) * w + x] = a * 0.25f;
    }
  // The mask is half size, so a radius of 16 gives a sigma of 4 cells, which is 8 pixels.
  GaussianApprox(mask.data(), w, h, w, radiusPx * 0.25f);
  if (risePx > 0.0f) {
    // Each column drags the glow upward by its own length: flame tongues of varied height.
    for (int x = 0; x < w; ++x) {
      // Smooth noise along x: a random value every 5 cells, eased between neighbours, so nearby
      // tongues differ without jumps.
      const float cell = static_cast<float>(x) / 5.0f;
      const int ci = static_cast<int>(std::floor(cell));
      const float f = glm::smoothstep(0.0f, 1.0f, cell - static_cast<float>(ci));
      const float n = glm::mix(Hash01(seed * 7919u + static_cast<std::uint32_t>(ci)),
                               Hash01(seed * 7919u + static_cast<std::uint32_t>(ci + 1)), f);
      // With risePx 20 the length runs from 3.5 cells (n = 0) to 14.5 (n = 1).
      const float len = std::max(1.0f, risePx * 0.5f * (0.35f + 1.1f * n));
      const float decay = std::exp(-1.0f / len);
      float carry = 0.0f;
      // Goes from the bottom row up: each cell keeps the stronger of its own glow and the faded
      // one from below, so the glow spreads only upward.
      for (int y = h - 1; y >= 0; --y) {
        float& v = mask[static_cast<std::size_t>(y) * w + x];
        carry = std::max(v, carry * decay);
        v = carry;
      }
    }
    GaussianApprox(mask.data(), w, h, w, 1.2f);
  }
  const vec4 outer = Premul(color);
  const vec4 inner = Premul(Lighten(color, 0.6f));
  Touch(x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y) {
    // Maps a pixel centre to mask cells for the bilinear read: row 3 gives 1.75 - 0.5 = 1.25, a
    // quarter of the way from cell 1 to cell 2.
    const float fy = glm::clamp((static_cast<float>(y - y0) + 0.5f) * 0.5f - 0.5f, 0.0f, static_cast<float>(h - 1));
    const int iy = static_cast<int>(fy), jy = std::min(iy + 1, h - 1);
    const float ty = fy - static_cast<float>(iy);
    for (int x = x0; x < x1; ++x) {
      const float fx = glm::clamp((static_cast<float>(x - x0) + 0.5f) * 0.5f - 0.5f, 0.0f, static_cast<float>(w - 1));
      const int ix = static_cast<int>(fx), jx = std::min(ix + 1, w - 1);
      const float tx = fx - static_cast<float>(ix);
      const float v = glm::mix(glm::mix(mask[iy * w + ix], mask[iy * w + jx], tx),
                               glm::mix(mask[jy * w + ix], mask[jy * w + jx], tx), ty);
      const float a = glm::clamp(v * 2.2f, 0.0f, 1.0f);
      if (a <= 0.004f) continue;
      // Squaring `a` keeps the pale colour to the dense middle: at a = 0.5 the mix is a quarter
      // inner, at strength 0.39.
      const vec4 c = glm::mix(outer, inner, a * a) * (a * (0.55f + 0.45f * a));
      BlendPixel(px_[static_cast<std::size_t>(y) * width_ + x], c, Blend::Behind);
    }
  }
}

Color Canvas::Pixel(int x, int y) const {
  const vec4 p = PixelPremul(x, y);
  return p.a > 0.0f ? Color(glm::vec3(p) / p.a, p.a) : Color(0.0f);
}

Image Canvas::ToImage(vec2 pivotPx, bool crop, float pixelsPerUnit) const {
  glm::ivec4 r{0, 0, width_, height_};
  if (crop) {
    r = {width_, height_, 0, 0};
    for (int y = dirty_.y; y < dirty_.w; ++y)
      for (int x = dirty_.x; x < dirty_.z; ++x)
        if (px_[static_cast<std::size_t>(y) * width_ + x].a > 0.002f)
          r = {std::min(r.x, x), std::min(r.y, y), std::max(r.z, x + 1), std::max(r.w, y + 1)};
    if (r.x >= r.z) r = {0, 0, 1, 1};
    // Adds a pixel of border where the canvas has room, so an edge can fade out when filtered; an
    // empty canvas of 2×2 or more ends as a 2×2 image.
    r = {std::max(r.x - 1, 0), std::max(r.y - 1, 0), std::min(r.z + 1, width_), std::min(r.w + 1, height_)};
  }
  Image img;
  img.width = r.z - r.x;
  img.height = r.w - r.y;
  img.pixelsPerUnit = pixelsPerUnit;
  // A fraction of the cropped size: pivot 50 with a crop from 40 to 60 gives 0.5.
  img.pivot = (pivotPx - vec2(r.x, r.y)) / vec2(std::max(img.width, 1), std::max(img.height, 1));
  img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
  std::vector<bool> solidRows(static_cast<std::size_t>(img.height), false);
  for (int y = 0; y < img.height; ++y) {
    const vec4* src = px_.data() + static_cast<std::size_t>(y + r.y) * width_ + r.x;
    std::uint32_t* dst = img.pixels.data() + static_cast<std::size_t>(y) * img.width;
    std::uint32_t last = 0;
    int firstSolid = -1;
    for (int x = 0; x < img.width; ++x) {
      const vec4 p = src[x];
      // Alpha under half a step of 255 would round to 0, so the pixel is stored clear, yet with a
      // colour: filtered sampling then blends no black into the edge.
      if (p.a < 0.5f / 255.0f) {
        dst[x] = last & 0x00FFFFFFu;  // colour of the pixel to the left, fully transparent
        continue;
      }
      // Straight alpha: undo the premultiply (opaque pixels, the common case, need no divide).
      const float k = p.a >= 0.999f ? 255.0f : 255.0f / p.a;
      const auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
      // Red sits in the low byte and alpha in the high one: premultiplied (0.25, 0, 0, 0.5)
      // becomes 0x80000080.
      dst[x] = last = ch(p.r * k) | ch(p.g * k) << 8 | ch(p.b * k) << 16 | ch(p.a * 255.0f) << 24;
      if (firstSolid < 0) firstSolid = x;
    }
    // Transparent pixels before the first painted one take its colour instead of black.
    for (int x = 0; x < firstSolid; ++x) dst[x] = dst[firstSolid] & 0x00FFFFFFu;
    solidRows[static_cast<std::size_t>(y)] = firstSolid >= 0;
  }
  // Rows with nothing painted take the colours of the nearest painted row.
  const auto copyRow = [&](int to, int from) {
    for (int x = 0; x < img.width; ++x)
      img.pixels[static_cast<std::size_t>(to) * img.width + x] = img.pixels[static_cast<std::size_t>(from) * img.width + x] & 0x00FFFFFFu;
  };
  int first = 0;
  while (first < img.height && !solidRows[static_cast<std::size_t>(first)]) ++first;
  if (first < img.height) {
    // Order matters, as each row copies one already filled: upward from the first painted row,
    // then downward, where a gap between painted rows takes the row above it. With no painted row
    // at all, the pixels stay 0.
    for (int y = first - 1; y >= 0; --y) copyRow(y, y + 1);
    for (int y = first + 1; y < img.height; ++y)
      if (!solidRows[static_cast<std::size_t>(y)]) copyRow(y, y - 1);
  }
  return img;
}

}  // namespace tempest::engine::art
