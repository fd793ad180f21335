#pragma once
// Canvas: the software rasteriser behind all generated art — anti-aliased shapes filled with
// solid, gradient or cel-shaded paint, soft glows, blurs and silhouette auras.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/art/art_color.h"
#include "engine/render/art/image.h"

namespace tempest::engine::art {

/// How a shape's colour meets what is already on the canvas.
enum class Blend : std::uint8_t {
  Normal,  // source over
  Add,     // light: adds colour (and opacity), for glows and sparks
  Atop,    // only where the canvas already has paint (details clipped to a body part)
  Behind,  // under what is already there (auras, back layers drawn late)
  Erase,   // removes paint (cut-outs such as a crescent moon)
};

/// A colour source evaluated per pixel. Points are in the canvas's drawing coordinates.
struct Paint {
  enum class Kind : std::uint8_t { Solid, Linear, Radial, Cel };
  Kind kind = Kind::Solid;
  Color c0{1.0f};   // solid colour; gradient start; cel base tone
  Color c1{1.0f};   // gradient end; cel shadow tone
  Color c2{0.0f};   // gradient middle stop (used when 0 < mid < 1); cel highlight (alpha 0: none)
  glm::vec2 p0{0.0f};  // linear start; radial centre; cel light direction (toward the light)
  glm::vec2 p1{0.0f};  // linear end; radial (radius, unused)
  float mid = -1.0f;       // gradient: position of the middle stop
  float shadowAt = -0.15f;   // cel: facing below this is in shadow
  float highlightAt = 0.72f;  // cel: facing above this takes the highlight

  /// One flat colour.
  static Paint Solid(const Color& c);
  /// From `ca` at `a` to `cb` at `b`, constant across.
  static Paint Linear(glm::vec2 a, const Color& ca, glm::vec2 b, const Color& cb);
  /// Linear with a third stop `cm` at fraction `m` of the way.
  static Paint Linear3(glm::vec2 a, const Color& ca, float m, const Color& cm, glm::vec2 b, const Color& cb);
  /// From `inner` at `centre` to `outer` at `radius`.
  static Paint Radial(glm::vec2 centre, float radius, const Color& inner, const Color& outer);
  /// Two-tone anime shading lit from `light` (a direction), with an optional highlight band.
  static Paint Cel(const Color& base, const Color& shadow, const Color& highlight, glm::vec2 light);
};

/// A shape in drawing coordinates. Polygons own their points (art is built once at start-up).
struct Shape {
  enum class Kind : std::uint8_t { Circle, Capsule, Ellipse, RoundRect, Polygon };
  Kind kind = Kind::Circle;
  glm::vec2 a{0.0f}, b{0.0f};   // centre / segment ends / rect min and max
  float ra = 0.0f, rb = 0.0f;   // radii (capsule ends; ellipse x and y; rect corner in ra)
  float angle = 0.0f;           // ellipse rotation, radians, counter-clockwise in drawing space
  float grow = 0.0f;            // outward offset (outlines drawn under a shape)
  float ring = 0.0f;            // > 0: only a band of this half-width around the (grown) edge
  std::vector<glm::vec2> points;

  /// A disc.
  static Shape Circle(glm::vec2 c, float r);
  /// A segment with round ends whose radius runs from `ra` at `a` to `rb` at `b` (limbs).
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float ra, float rb);
  /// A stroke of constant width.
  static Shape Line(glm::vec2 a, glm::vec2 b, float width) { return Capsule(a, b, width * 0.5f, width * 0.5f); }
  /// An ellipse with x and y radii, turned by `angle` radians.
  static Shape Ellipse(glm::vec2 c, glm::vec2 radii, float angle = 0.0f);
  /// An axis-aligned rectangle with rounded corners.
  static Shape RoundRect(glm::vec2 min, glm::vec2 max, float radius);
  /// Any simple polygon (either winding).
  static Shape Polygon(std::vector<glm::vec2> pts);
  /// This shape pushed outward by `d` (negative shrinks).
  Shape Grown(float d) const;
  /// Only the edge band of this shape, `width` wide, centred on its (grown) outline.
  Shape Hollow(float width) const;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) { Reset(width, height); }

  /// Sets the size and clears to transparent; the view goes back to plain pixels.
  void Reset(int width, int height);
  /// Clears to transparent (only the part that was painted, so reuse is cheap).
  void Clear();
  /// Ready for a new w x h picture: cleared, resized only when the size changes, plain view.
  void Reuse(int width, int height);
  /// Size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  /// Drawing coordinates map to pixels as origin + unit * (x, yUp ? -y : y).
  void SetView(glm::vec2 originPx, float unitPx, bool yUp);
  /// Drawing coordinates are pixels again (y down).
  void ResetView() { SetView({0.0f, 0.0f}, 1.0f, false); }
  /// A drawing-space point in pixels.
  glm::vec2 ToPixels(glm::vec2 p) const { return origin_ + unit_ * glm::vec2(p.x, yUp_ ? -p.y : p.y); }
  /// Pixels per drawing unit.
  float unitPx() const { return unit_; }

  /// Fills the shape with the paint, anti-aliased over one pixel.
  void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Normal);
  /// Fills the part of `shape` inside `clip` (details kept within one body part).
  void FillClipped(const Shape& shape, const Shape& clip, const Paint& paint, Blend blend = Blend::Normal);
  /// A soft halo around the shape fading to nothing `radius` drawing units out (solid inside).
  void Glow(const Shape& shape, const Color& color, float radius, Blend blend = Blend::Add);
  /// Paints every pixel (sky gradients, tints).
  void FillAll(const Paint& paint, Blend blend = Blend::Normal);
  /// Fills each pixel column x from topPx[x] (pixels, fractional) to the bottom: silhouettes
  /// such as mountain ranges, anti-aliased along the slope. topPx.size() must be width().
  void FillBelow(std::span<const float> topPx, const Paint& paint, Blend blend = Blend::Normal);
  /// Keeps only what lies inside `shape` (anti-aliased): frames, badges, portraits.
  void KeepInside(const Shape& shape);
  /// A glow of `color` around what is already painted, drawn behind it; `risePx` drags the
  /// glow upward into flame tongues (auras), `seed` varies the tongues.
  void AuraBehind(const Color& color, float radiusPx, float risePx, std::uint32_t seed);

  /// Premultiplied colour of one pixel (tests, samplers).
  glm::vec4 PixelPremul(int x, int y) const { return px_[static_cast<std::size_t>(y) * width_ + x]; }
  /// Straight-alpha colour of one pixel.
  Color Pixel(int x, int y) const;
  /// The picture as an Image. With `crop`, only the painted bounds (plus a pixel) are kept and
  /// the pivot, given in canvas pixels, follows.
  Image ToImage(glm::vec2 pivotPx, bool crop, float pixelsPerUnit) const;

 private:
  struct PixelPaint;
  template <class Sdf, class Clip>
  void Raster(const Sdf& sdf, const Clip& clip, glm::vec4 boundsPx, const PixelPaint& paint, Blend blend, float glowPx);
  template <class F>
  void WithPixelSdf(const Shape& shape, float pad, F&& f) const;
  PixelPaint ToPixelPaint(const Paint& paint) const;
  void Draw(const Shape& shape, const Paint& paint, Blend blend, float glowPx, const Shape* clip);
  void Touch(int x0, int y0, int x1, int y1);

  int width_ = 0;
  int height_ = 0;
  std::vector<glm::vec4> px_;  // premultiplied RGBA
  glm::ivec4 dirty_{0, 0, 0, 0};  // x0, y0, x1, y1 (exclusive) of everything painted
  glm::vec2 origin_{0.0f};
  float unit_ = 1.0f;
  bool yUp_ = false;
};

}  // namespace tempest::engine::art
