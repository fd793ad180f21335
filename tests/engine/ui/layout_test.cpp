#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/radial_fill.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tempest::engine {
namespace {

using testing::UiScene;

void ExpectRect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(UiScene, AnchorsPivotsAndNestingPlaceRectangles) {
  // A panel 40 in from the bottom-right corner, then a child stretched inside it with insets.
  GameObject* panel = world.CreateObject("panel");
  panel->SetParent(canvasObject, false);
  auto* p = panel->AddComponent<RectTransform>();
  p->Place({1, 0}, {-40, 40}, {400, 200});
  ExpectRect(p->ComputeLayout().Bounds(), {1480, 40, 400, 200});

  GameObject* fill = world.CreateObject("fill");
  fill->SetParent(panel, false);
  auto* f = fill->AddComponent<RectTransform>();
  f->Stretch({10, 20}, {30, 40});
  ExpectRect(f->ComputeLayout().Bounds(), {1490, 60, 360, 140});

  // The transform's scale acts about the pivot (a pulse animation on a centred box).
  panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  ExpectRect(p->ComputeLayout().Bounds(), {1680, 40, 200, 100});
  panel->transform().SetLocalScale({1, 1, 1});

  // A cooldown overlay moved under a button keeps its size and sits at the chosen anchor.
  GameObject* button = Box("skill", {500, 500}, {120, 120});
  GameObject* overlay = Box("overlay", {0, 0}, {120, 120});
  auto* o = overlay->GetComponent<RectTransform>();
  o->AttachTo(*button->GetComponent<RectTransform>(), {0.5f, 0.5f});
  EXPECT_EQ(overlay->parent(), button);
  ExpectRect(o->ComputeLayout().Bounds(), {440, 440, 120, 120});
  o->Stretch();
  ExpectRect(o->ComputeLayout().Bounds(), {440, 440, 120, 120});
}

TEST_F(UiScene, CanvasScalesWithThePicture) {
  struct Case {
    glm::vec2 picture;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},   {{1280, 720}, 0.5f, 2.0f / 3.0f}, {{3840, 2160}, 0.5f, 2.0f},
      {{3840, 1080}, 0.5f, 1.41421f}, {{3840, 1080}, 0.0f, 2.0f},     {{3840, 1080}, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFor(c.picture), c.scale, 1e-4f) << c.picture.x << "x" << c.picture.y;
  }
  // Pointers are fractions of the picture; on a 16:9 picture the canvas is the reference size.
  canvas->matchWidthOrHeight = 0.5f;
  EXPECT_EQ(canvas->NormalizedToCanvas({0.5f, 0.25f}), glm::vec2(960, 270));
}

// Fill shapes on a 2×2 square centred at the origin (area 4).
TEST(ImageFill, RadialFillSweepsFromItsOriginInItsDirection) {
  const Rect square{-1, -1, 2, 2};
  struct Case {
    float amount;
    std::int32_t origin;
    bool clockwise;
    float area;
    glm::vec2 inside;  // a point the filled part must contain
  };
  const Case cases[] = {
      {0.25f, 2, true, 1.0f, {0.5f, 0.5f}},     // from the top, clockwise: top-right quarter
      {0.25f, 2, false, 1.0f, {-0.5f, 0.5f}},   // counter-clockwise: top-left
      {0.25f, 0, true, 1.0f, {-0.5f, -0.5f}},   // from the bottom, clockwise: bottom-left
      {0.5f, 1, true, 2.0f, {0.0f, -0.5f}},     // from the right, half, clockwise: bottom half
      {0.125f, 2, true, 0.5f, {0.3f, 0.8f}},    // an eighth reaches the corner exactly
      {0.3f, 3, false, 1.16246f, {-0.5f, -0.5f}},  // 108°: a quarter, then tan(18°)/2 more
      {1.0f, 0, true, 4.0f, {0.9f, 0.9f}},
      {1.7f, 0, true, 4.0f, {-0.9f, 0.9f}},     // clamped
  };
  std::vector<glm::vec2> poly;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " from " << c.origin << (c.clockwise ? " cw" : " ccw"));
    RadialFillPolygon(square, c.amount, c.origin, c.clockwise, poly);
    EXPECT_NEAR(FanArea(poly), c.area, 1e-4f);
    // The fan from the centre covers the point: some triangle holds it.
    bool covered = false;
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
      std::vector<glm::vec2> tri{poly[0], poly[i], poly[i + 1]};
      const float a = FanArea(tri);
      const float sum = FanArea({c.inside, poly[i], poly[i + 1]}) + FanArea({poly[0], c.inside, poly[i + 1]}) +
                        FanArea({poly[0], poly[i], c.inside});
      covered |= std::abs(sum - a) < 1e-4f;
    }
    EXPECT_TRUE(covered);
  }
  RadialFillPolygon(square, 0.0f, 0, true, poly);
  EXPECT_TRUE(poly.empty());
}

TEST(ImageFill, LinearFillKeepsTheOriginSide) {
  const Rect bar{0, 0, 200, 20};
  Rect part;
  ExpectRect(LinearFillRect(bar, 0.25f, false, 0, &part), {0, 0, 50, 20});
  ExpectRect(part, {0, 0, 0.25f, 1});
  ExpectRect(LinearFillRect(bar, 0.25f, false, 1, &part), {150, 0, 50, 20});
  ExpectRect(part, {0.75f, 0, 0.25f, 1});
  ExpectRect(LinearFillRect(bar, 0.5f, true, 1, &part), {0, 10, 200, 10});
  ExpectRect(LinearFillRect(bar, -1.0f, false, 0), {0, 0, 0, 20});
}

}  // namespace
}  // namespace tempest::engine
