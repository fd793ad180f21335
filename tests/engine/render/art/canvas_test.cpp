#include "engine/render/art/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tempest::engine::art {
namespace {

float AlphaSum(const Canvas& c) {
  float sum = 0.0f;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) sum += c.PixelPremul(x, y).a;
  return sum;
}

TEST(Canvas, CircleIsAntiAliasedWithTheRightArea) {
  Canvas c(64, 64);
  const float r = 20.3f;
  c.Fill(Shape::Circle({32.0f, 32.0f}, r), Paint::Solid(Color(1, 0, 0, 1)));
  EXPECT_NEAR(AlphaSum(c), 3.14159265f * r * r, 3.14159265f * r * r * 0.01f);
  EXPECT_FLOAT_EQ(c.PixelPremul(32, 32).a, 1.0f);
  EXPECT_FLOAT_EQ(c.PixelPremul(2, 2).a, 0.0f);
  // The rim pixel straddling the edge is partly covered, not stair-stepped.
  const float rim = c.PixelPremul(52, 32).a;  // pixel centre 52.5 is 0.2 px outside
  EXPECT_GT(rim, 0.0f);
  EXPECT_LT(rim, 1.0f);
  EXPECT_NEAR(rim, 0.3f, 0.01f);
  EXPECT_EQ(c.Pixel(32, 32), Color(1, 0, 0, 1));
}

TEST(Canvas, BlendModes) {
  struct Case {
    Blend blend;
    bool emptyBelow;
    Color expected;
  };
  const Color blue(0, 0, 1, 1);
  const Color halfRed(1, 0, 0, 0.5f);
  const Case cases[] = {
      {Blend::Normal, false, {0.5f, 0.0f, 0.5f, 1.0f}},  // red over blue, half and half
      {Blend::Add, false, {0.5f, 0.0f, 1.0f, 1.0f}},     // light adds
      {Blend::Atop, true, {0.0f, 0.0f, 0.0f, 0.0f}},     // nothing to sit on: nothing drawn
      {Blend::Behind, false, {0.0f, 0.0f, 1.0f, 1.0f}},  // hidden under opaque blue
      {Blend::Erase, false, {0.0f, 0.0f, 0.5f, 0.5f}},   // half the blue removed (premultiplied)
  };
  for (const Case& k : cases) {
    Canvas c(8, 8);
    if (!k.emptyBelow) c.Fill(Shape::RoundRect({0, 0}, {8, 8}, 0), Paint::Solid(blue));
    c.Fill(Shape::RoundRect({0, 0}, {8, 8}, 0), Paint::Solid(halfRed), k.blend);
    const glm::vec4 p = c.PixelPremul(4, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], k.expected[i], 1e-4f) << "blend " << static_cast<int>(k.blend) << " channel " << i;
  }
}

TEST(Canvas, ClippedFillStaysInsideTheClip) {
  Canvas c(40, 20);
  c.FillClipped(Shape::RoundRect({0, 0}, {40, 20}, 0), Shape::Circle({10, 10}, 6), Paint::Solid(Color(1)));
  EXPECT_FLOAT_EQ(c.PixelPremul(10, 10).a, 1.0f);
  EXPECT_FLOAT_EQ(c.PixelPremul(30, 10).a, 0.0f);
  EXPECT_NEAR(AlphaSum(c), 3.14159265f * 36.0f, 3.0f);
}

TEST(Canvas, ViewMapsWorldUnitsWithYUp) {
  Canvas c(100, 100);
  c.SetView({50, 90}, 10.0f, true);  // 10 px per unit, origin near the bottom
  c.Fill(Shape::Circle({0.0f, 4.0f}, 1.0f), Paint::Solid(Color(1)));
  EXPECT_FLOAT_EQ(c.PixelPremul(50, 50).a, 1.0f);  // 4 units up from y = 90
  EXPECT_FLOAT_EQ(c.PixelPremul(50, 88).a, 0.0f);
}

TEST(Canvas, ImageIsStraightAlphaCroppedAroundItsPivot) {
  Canvas c(100, 80);
  c.Fill(Shape::Circle({60, 30}, 8), Paint::Solid(Color(0.2f, 0.8f, 0.4f, 0.5f)));
  const Image img = c.ToImage({60, 30}, true, 90.0f);
  EXPECT_LE(img.width, 20);
  EXPECT_LE(img.height, 20);
  // The pivot still names the circle's centre, and its colour comes back unpremultiplied.
  const int px = static_cast<int>(img.pivot.x * img.width), py = static_cast<int>(img.pivot.y * img.height);
  const Color centre = UnpackRgba(img.At(px, py));
  EXPECT_NEAR(centre.g, 0.8f, 0.01f);
  EXPECT_NEAR(centre.a, 0.5f, 0.01f);
  // Fully transparent corners carry the neighbouring colour, not black, for clean filtering.
  const Color corner = UnpackRgba(img.At(0, 0));
  EXPECT_EQ(corner.a, 0.0f);
  EXPECT_NEAR(corner.g, 0.8f, 0.05f);
}

}  // namespace
}  // namespace tempest::engine::art
