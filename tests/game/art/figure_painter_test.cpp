#include "game/art/figure_painter.h"

#include <gtest/gtest.h>

#include "game/art/skeleton.h"

namespace tempest::game::art {
namespace {

using engine::art::UnpackRgba;

// Where a world point of the figure lands in its image.
glm::ivec2 ImagePixel(const Image& img, glm::vec2 world) {
  const glm::vec2 pivot = img.pivot * glm::vec2(img.width, img.height);
  return glm::ivec2(pivot + glm::vec2(world.x, -world.y) * img.pixelsPerUnit);
}

TEST(FigurePainter, StandingFighterIsSpriteSizedWithFeetOnThePivot) {
  FigurePainter painter;
  const Image img = painter.Render(FigureLook{}, PoseLibrary::Standing(), FigureOptions{});
  ASSERT_FALSE(img.empty());
  // About two units tall at 90 px a unit: between 160 and 200 px with the hair.
  EXPECT_GE(img.height, 160);
  EXPECT_LE(img.height, 215);
  // The lowest painted row is the ground line the pivot sits on.
  int lowest = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (UnpackRgba(img.At(x, y)).a > 0.5f) lowest = y;
  EXPECT_NEAR(lowest, img.pivot.y * img.height, 2.0f);
}

TEST(FigurePainter, OutfitColoursWhereTheBodyPartsAre) {
  FigureLook look;
  look.top = Hex("#20e040");       // a green gi
  look.trousers = Hex("#2040e0");  // blue trousers
  const Pose pose = PoseLibrary::Standing();
  FigurePainter painter;
  const Image img = painter.Render(look, pose, FigureOptions{});
  const SkeletonPose s = Solve(pose, Proportions::Of(look.build));
  // The back of the chest (the near arm hangs in front of its middle) shows the gi.
  const glm::ivec2 chest = ImagePixel(img, s.chest - s.forward * 0.12f);
  const Color c = UnpackRgba(img.At(chest.x, chest.y));
  EXPECT_GT(c.g, c.r + 0.2f);
  EXPECT_GT(c.g, c.b + 0.2f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // Halfway down the near thigh: the trousers.
  const glm::ivec2 thigh = ImagePixel(img, (s.nearLeg.root + s.nearLeg.mid) * 0.5f);
  const Color t = UnpackRgba(img.At(thigh.x, thigh.y));
  EXPECT_GT(t.b, t.r + 0.2f);
  EXPECT_GT(t.b, t.g + 0.2f);
}

TEST(FigurePainter, AuraWidensTheFrame) {
  FigurePainter painter;
  FigureOptions plain, aura;
  aura.aura = true;
  const Image a = painter.Render(FigureLook{}, PoseLibrary::Standing(), plain);
  const Image b = painter.Render(FigureLook{}, PoseLibrary::Standing(), aura);
  EXPECT_GT(b.width, a.width + 10);
  EXPECT_GT(b.height, a.height + 10);
}

// Each costume piece shows where it is worn, in its own colour, and leaves the body alone
// where it is not: a point of the head or body takes the piece's colour only when it is on.
TEST(FigurePainter, CostumePiecesShowWhereTheyAreWorn) {
  const Color piece = Hex("#10e0f0");  // a cyan nothing else in the look wears
  const Pose pose = PoseLibrary::Standing();
  const SkeletonPose s = Solve(pose, Proportions::Of(Build::Normal));
  const float r = Proportions::Of(Build::Normal).headRadius;
  const glm::vec2 faceForward(s.headUp.y, -s.headUp.x);
  const auto onHead = [&](float fwd, float up) { return s.head + faceForward * (fwd * r) + s.headUp * (up * r); };
  struct Case {
    const char* what;
    void (*wear)(FigureLook&, Color);
    glm::vec2 where;
  };
  const Case cases[] = {
      {"hood over the crown", [](FigureLook& l, Color c) { l.headwear = Headwear::Hood, l.headwearColor = c; }, onHead(-0.7f, 0.1f)},
      {"helm over the crown", [](FigureLook& l, Color c) { l.headwear = Headwear::Helm, l.headwearColor = c; }, onHead(0.0f, 0.95f)},
      {"headband on the brow", [](FigureLook& l, Color c) { l.headwear = Headwear::Headband, l.headwearColor = c; }, onHead(0.6f, 0.43f)},
      {"mask over the mouth", [](FigureLook& l, Color c) { l.mask = c; }, onHead(0.62f, -0.72f)},
      {"beard on the chin", [](FigureLook& l, Color c) { l.beard = true, l.hair = c; }, onHead(0.55f, -1.0f)},
      {"cape behind the back", [](FigureLook& l, Color c) { l.cape = c; }, s.pelvis - s.forward * 0.32f},
      {"pauldron on the shoulder", [](FigureLook& l, Color c) { l.pauldrons = c; }, s.nearArm.root},
      {"long sleeve down the forearm", [](FigureLook& l, Color c) { l.sleeves = Sleeves::Long, l.top = c; },
       glm::mix(s.nearArm.mid, s.nearArm.end, 0.3f)},
  };
  FigurePainter painter;
  const auto colourAt = [&](const FigureLook& look, glm::vec2 world) {
    const Image img = painter.Render(look, pose, FigureOptions{});
    const glm::ivec2 p = ImagePixel(img, world);
    return UnpackRgba(img.At(p.x, p.y));
  };
  const auto isPiece = [&](Color c) { return c.a > 0.9f && c.g > c.r + 0.25f && c.b > c.r + 0.25f; };
  for (const Case& k : cases) {
    FigureLook plain;
    plain.sleeves = Sleeves::None;
    FigureLook worn = plain;
    k.wear(worn, piece);
    EXPECT_FALSE(isPiece(colourAt(plain, k.where))) << k.what;
    EXPECT_TRUE(isPiece(colourAt(worn, k.where))) << k.what;
  }
}

}  // namespace
}  // namespace tempest::game::art
