#include "game/economy/wheel_segments.h"

#include <gtest/gtest.h>

namespace tempest::game {
namespace {

TEST(WheelSegments, EveryRestingAnglePaysExactlyOneSegment) {
  struct Case {
    float angle;
    int section;
    int segment;
  };
  const Case cases[] = {
      {0.0f, 8, 0},     {44.9f, 8, 0},   {45.0f, 8, 1},    {22.5f, 8, 0},   {359.99f, 8, 7},
      {360.0f, 8, 0},   {-10.0f, 8, 7},  {725.0f, 8, 0},   {51.4f, 7, 0},   {51.5f, 7, 1},
      {359.9f, 7, 6},   {60.0f, 6, 1},   {120.0f, 6, 2},   {200.0f, 1, 0},  {359.9999f, 3, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(WheelSegments::At(c.angle, c.section), c.segment) << c.angle << " of " << c.section;
  // Swept a tenth of a degree at a time round a wheel of every size, no angle falls in a gap.
  for (int section = 1; section <= 12; ++section)
    for (int tenth = 0; tenth < 3600; ++tenth) {
      const int segment = WheelSegments::At(static_cast<float>(tenth) / 10.0f, section);
      ASSERT_GE(segment, 0);
      ASSERT_LT(segment, section);
    }
}

TEST(WheelSegments, AWheelWithoutSegmentsPaysNone) {
  EXPECT_EQ(WheelSegments::At(10.0f, 0), -1);
  EXPECT_EQ(WheelSegments::At(10.0f, -3), -1);
  EXPECT_EQ(WheelSegments::Width(0), 0.0f);
}

TEST(WheelSegments, ALabelSitsUnderThePointerWhenItsSegmentIsPaid) {
  // The wheel turned by a shows its point at wheel angle -a under the pointer.
  for (int section : {5, 7, 8})
    for (int i = 0; i < section; ++i) {
      const float restingAngle = -WheelSegments::LabelAngle(i, section);
      EXPECT_EQ(WheelSegments::At(restingAngle, section), i) << i << " of " << section;
    }
}

}  // namespace
}  // namespace tempest::game
