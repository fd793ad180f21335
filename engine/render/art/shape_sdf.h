#pragma once
// Pixel-space distance functions of the canvas's shapes, used only by canvas.cpp's raster loop:
// a signed distance, a shading "normal", bounds, and a conservative span per pixel row.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

// Hot per-pixel helpers are forced inline: called once per pixel from large raster loops,
// GCC at -O2 would otherwise keep them as calls.
#define TEMPEST_ART_HOT [[gnu::always_inline]] inline

namespace tempest::engine::art::sdf {

using glm::vec2;
using glm::vec4;

TEMPEST_ART_HOT vec2 Rotate(vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

// A conservative span of a row: [x0, x1] holds every pixel of the row within `pad` of the
// shape, so the raster never visits the empty rest of a bounding box.
struct Span {
  float x0, x1;
  bool Empty() const { return x0 > x1; }
};
constexpr Span kNoSpan{1.0f, 0.0f};

// The part of segment a-b within the row band y +- r, widened by r.
TEMPEST_ART_HOT Span SegmentSpan(vec2 a, vec2 b, float y, float r) {
  if (a.y > b.y) std::swap(a, b);
  const float lo = y - r, hi = y + r;
  if (b.y < lo || a.y > hi) return kNoSpan;
  float xa = a.x, xb = b.x;
  if (b.y - a.y > 1e-6f) {
    const float t0 = std::max(0.0f, (lo - a.y) / (b.y - a.y)), t1 = std::min(1.0f, (hi - a.y) / (b.y - a.y));
    xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
  }
  return {std::min(xa, xb) - r, std::max(xa, xb) + r};
}

TEMPEST_ART_HOT Span DiscSpan(vec2 c, float r, float y) {
  const float dy = y - c.y;
  if (std::abs(dy) >= r) return kNoSpan;
  const float h = std::sqrt(r * r - dy * dy);
  return {c.x - h, c.x + h};
}

// Signed distances in pixels (negative inside) plus a "normal": the pixel's offset from the
// shape's spine scaled so the rim is about 1 long, which the cel paint reads as a bulge.
// kTrust says how far a distance may be trusted: exact ones let the raster skip empty pixels.
struct CircleSdf {
  static constexpr float kTrust = 1.0f;
  vec2 c;
  float r;
  TEMPEST_ART_HOT float Dist(vec2 p) const { return glm::length(p - c) - r; }
  TEMPEST_ART_HOT vec2 Normal(vec2 p) const { return (p - c) / r; }
  vec4 Bounds() const { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
  TEMPEST_ART_HOT Span Row(float y, float pad) const { return DiscSpan(c, r + pad, y); }
};

struct CapsuleSdf {
  static constexpr float kTrust = 1.0f;
  vec2 a, ba;
  float ra, rb, l2, rr, a2, il2, sgn;
  CapsuleSdf(vec2 pa, vec2 pb, float r1, float r2) : a(pa), ba(pb - pa), ra(r1), rb(r2) {
    l2 = glm::dot(ba, ba);
    rr = ra - rb;
    // A cone whose one end swallows the other is just the bigger disc.
    if (l2 <= rr * rr + 1e-6f) {
      if (rb > ra) a = pb, ra = rb;
      ba = vec2(0.0f), rb = ra, rr = 0.0f, l2 = 0.0f;
    }
    a2 = l2 - rr * rr;
    il2 = l2 > 0.0f ? 1.0f / l2 : 0.0f;
    sgn = (rr > 0.0f ? 1.0f : rr < 0.0f ? -1.0f : 0.0f) * rr * rr;
  }
  TEMPEST_ART_HOT float Dist(vec2 p) const {
    const vec2 pa = p - a;
    if (l2 == 0.0f) return glm::length(pa) - ra;
    // Exact distance to a 2D "round cone" (two discs and their common tangents).
    const float y = glm::dot(pa, ba);
    const float z = y - l2;
    const vec2 xv = pa * l2 - ba * y;
    const float x2 = glm::dot(xv, xv);
    const float k = sgn * x2;
    if (z > 0.0f ? a2 * z * z * l2 > k : -a2 * z * z * l2 > k) return std::sqrt(x2 + z * z * l2) * il2 - rb;
    if (y > 0.0f ? a2 * y * y * l2 < k : -a2 * y * y * l2 < k) return std::sqrt(x2 + y * y * l2) * il2 - ra;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
  }
  TEMPEST_ART_HOT vec2 Normal(vec2 p) const {
    const float t = l2 > 0.0f ? glm::clamp(glm::dot(p - a, ba) * il2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ba * t)) / glm::mix(ra, rb, t);
  }
  vec4 Bounds() const {
    const vec2 b = a + ba;
    return {std::min(a.x - ra, b.x - rb), std::min(a.y - ra, b.y - rb), std::max(a.x + ra, b.x + rb),
            std::max(a.y + ra, b.y + rb)};
  }
  TEMPEST_ART_HOT Span Row(float y, float pad) const { return SegmentSpan(a, a + ba, y, std::max(ra, rb) + pad); }
};

struct EllipseSdf {
  static constexpr float kTrust = 0.5f;  // an estimate, long away from the axes
  vec2 c, r;
  float cs, sn;
  TEMPEST_ART_HOT float Dist(vec2 p) const {
    const vec2 q = Rotate(p - c, cs, -sn);
    const vec2 k = q / r;
    const float lk = glm::length(k);
    if (lk < 1e-4f) return -std::min(r.x, r.y);
    const float grad = glm::length(q / (r * r)) / lk;
    return (lk - 1.0f) / grad;
  }
  TEMPEST_ART_HOT vec2 Normal(vec2 p) const { return Rotate(Rotate(p - c, cs, -sn) / r, cs, sn); }
  vec4 Bounds() const {
    const float ex = std::sqrt(r.x * r.x * cs * cs + r.y * r.y * sn * sn);
    const float ey = std::sqrt(r.x * r.x * sn * sn + r.y * r.y * cs * cs);
    return {c.x - ex, c.y - ey, c.x + ex, c.y + ey};
  }
  TEMPEST_ART_HOT Span Row(float y, float pad) const {
    // The estimate runs short far out, so a glow's pad is doubled as the bounds were.
    const vec4 b = Bounds();
    if (y < b.y - 2.0f * pad || y > b.w + 2.0f * pad) return kNoSpan;
    return {b.x - 2.0f * pad, b.z + 2.0f * pad};
  }
};

struct RoundRectSdf {
  static constexpr float kTrust = 1.0f;
  vec2 c, h;
  float r;
  TEMPEST_ART_HOT float Dist(vec2 p) const {
    const vec2 q = glm::abs(p - c) - h + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
  }
  TEMPEST_ART_HOT vec2 Normal(vec2 p) const { return (p - c) / glm::max(h, 1.0f); }
  vec4 Bounds() const { return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y}; }
  TEMPEST_ART_HOT Span Row(float y, float pad) const {
    if (std::abs(y - c.y) > h.y + pad) return kNoSpan;
    return {c.x - h.x - pad, c.x + h.x + pad};
  }
};

// Edges are kept with their reciprocal squared lengths so a pixel costs no division.
struct PolygonSdf {
  static constexpr float kTrust = 1.0f;
  struct Edge {
    vec2 v, e;  // start, and the vector back to the previous vertex
    float inv;
  };
  std::vector<Edge> edges;
  vec2 centre, half;
  explicit PolygonSdf(const std::vector<vec2>& pts) {
    vec2 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
      const vec2 e = pts[j] - pts[i];
      const float l2 = glm::dot(e, e);
      edges.push_back({pts[i], e, l2 > 0.0f ? 1.0f / l2 : 0.0f});
      lo = glm::min(lo, pts[i]);
      hi = glm::max(hi, pts[i]);
    }
    centre = (lo + hi) * 0.5f;
    half = glm::max((hi - lo) * 0.5f, 1.0f);
  }
  TEMPEST_ART_HOT float Dist(vec2 p) const {
    float d = 1e30f;
    bool inside = false;
    for (const Edge& g : edges) {
      const vec2 w = p - g.v;
      const vec2 b = w - g.e * glm::clamp(glm::dot(w, g.e) * g.inv, 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= g.v.y, c2 = p.y < g.v.y + g.e.y, c3 = g.e.x * w.y > g.e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
  }
  TEMPEST_ART_HOT vec2 Normal(vec2 p) const { return (p - centre) / half; }
  vec4 Bounds() const { return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}; }
  TEMPEST_ART_HOT Span Row(float y, float pad) const {
    Span s = kNoSpan;
    for (const Edge& g : edges) {
      const Span e = SegmentSpan(g.v, g.v + g.e, y, pad);
      if (e.Empty()) continue;
      s = s.Empty() ? e : Span{std::min(s.x0, e.x0), std::max(s.x1, e.x1)};
    }
    return s;
  }
};

// No clip shape: the raster loop skips the test at compile time.
struct NoClip {
  static constexpr float kTrust = 1.0f;
};

// Wraps a distance for grown shapes and rings, which only change the distance.
template <class Inner>
struct Offset {
  static constexpr float kTrust = Inner::kTrust;
  Inner in;
  float grow, ring;
  TEMPEST_ART_HOT float Dist(vec2 p) const {
    const float d = in.Dist(p);
    return ring > 0.0f ? std::abs(d - grow) - ring : d - grow;
  }
  TEMPEST_ART_HOT vec2 Normal(vec2 p) const { return in.Normal(p); }
  TEMPEST_ART_HOT Span Row(float y, float pad) const { return in.Row(y, pad + std::max(grow + ring, 0.0f)); }
};

}  // namespace tempest::engine::art::sdf
