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

}  // namespace
}  // namespace tempest::game::art
