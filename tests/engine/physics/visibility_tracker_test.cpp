#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/visibility_tracker.h"

namespace tempest::engine {
namespace {

class InvisibleCounter : public ComponentOf<InvisibleCounter> {
 public:
  static constexpr const char* kTypeName = "InvisibleCounter";
  int calls = 0;
  void OnBecameInvisible() override { ++calls; }
};

TEST(VisibilityTracker, ObjectLeavingEveryViewIsToldOnce) {
  World world;
  GameObject* shot = world.CreateObject("shot");
  GameObject* never = world.CreateObject("spawned off screen");
  auto* shotCounter = shot->AddComponent<InvisibleCounter>();
  auto* neverCounter = never->AddComponent<InvisibleCounter>();
  // Two cameras side by side: 10 m high, 10 m wide each, centred at x = 0 and x = 10.
  const ViewRect views[] = {{{0, 0}, 5.0f, 1.0f}, {{10, 0}, 5.0f, 1.0f}};
  VisibilityTracker tracker;
  auto frame = [&](float shotX) {
    tracker.BeginFrame(views);
    tracker.Report(*shot, {{shotX, 0}, {1, 1}});
    tracker.Report(*shot, {{shotX + 100, 0}, {1, 1}});  // a second renderer far away
    tracker.Report(*never, {{0, 50}, {1, 1}});
    tracker.EndFrame();
  };
  for (float x : {0.0f, 8.0f, 14.9f}) {  // crossing from one view to the other: still seen
    frame(x);
    EXPECT_TRUE(tracker.IsVisible(*shot));
  }
  EXPECT_EQ(shotCounter->calls, 0);
  frame(16.0f);  // fully past the right edge at 15
  EXPECT_EQ(shotCounter->calls, 1);
  frame(20.0f);
  frame(30.0f);
  EXPECT_EQ(shotCounter->calls, 1);
  EXPECT_EQ(neverCounter->calls, 0);  // never seen, so never "became" invisible
  frame(0.0f);
  frame(-20.0f);
  EXPECT_EQ(shotCounter->calls, 2);
}

TEST(VisibilityTracker, HiddenOrDestroyedObjectsAreForgottenQuietly) {
  World world;
  GameObject* a = world.CreateObject("a");
  auto* counter = a->AddComponent<InvisibleCounter>();
  const ViewRect view{{0, 0}, 5.0f, 1.0f};
  VisibilityTracker tracker;
  tracker.BeginFrame({&view, 1});
  tracker.Report(*a, {{0, 0}, {1, 1}});
  tracker.EndFrame();
  tracker.BeginFrame({&view, 1});  // not reported: its renderer is off
  tracker.EndFrame();
  tracker.BeginFrame({&view, 1});
  tracker.Report(*a, {{50, 0}, {1, 1}});
  tracker.EndFrame();
  EXPECT_EQ(counter->calls, 0);
}

}  // namespace
}  // namespace tempest::engine
