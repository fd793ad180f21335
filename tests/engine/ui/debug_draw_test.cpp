/*
 * Checks that a line drawn through DebugDraw lasts one frame. A component asks for a ray in
 * Update, World::Step runs it, and the test reads the shared segment and layer lists after the
 * step.
 */
#include "engine/ui/debug_draw.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace tempest::engine {
namespace {

// Asks for one ray a frame, as a debug tool does from Update.
class RayEachFrame : public ComponentOf<RayEachFrame> {
 public:
  static constexpr const char* kTypeName = "RayEachFrame";
  void Update() override { DebugDraw::Ray("Test rays", {1.0f, 2.0f}, {0.0f, 3.0f}, Color::green()); }
};

TEST(DebugDraw, ALineLastsItsFrameAndALayerIsNamedOnce) {
  World world;
  world.CreateObject("tool")->AddComponent<RayEachFrame>();
  for (int frame = 0; frame < 3; ++frame) {
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(DebugDraw::segmentsThisFrame().size(), 1u);
  }
  const DebugDraw::Segment& s = DebugDraw::segmentsThisFrame()[0];
  EXPECT_EQ(s.from, glm::vec2(1.0f, 2.0f));
  // Ray takes a start and an offset, so the end is (1 + 0, 2 + 3) = (1, 5).
  EXPECT_EQ(s.to, glm::vec2(1.0f, 5.0f));
  EXPECT_EQ(DebugDraw::layers()[static_cast<std::size_t>(s.layer)], "Test rays");
  EXPECT_EQ(std::count(DebugDraw::layers().begin(), DebugDraw::layers().end(), "Test rays"), 1);

  world.Destroy(world.Find("tool"));
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(DebugDraw::segmentsThisFrame().empty());
}

}  // namespace
}  // namespace tempest::engine
