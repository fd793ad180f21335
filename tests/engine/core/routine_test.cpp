/*
 * Checks the coroutines that components start: when their first step runs, how their waits count
 * scaled and real time, and what ends them early. The routine bodies leave traces in their
 * component's fields. The tests start them, step the world by sixtieths of a second and read those
 * fields between steps.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace tempest::engine {
namespace {

constexpr float kTick = 1.0f / 60.0f;

class Waiter : public ComponentOf<Waiter> {
 public:
  static constexpr const char* kTypeName = "Waiter";
  int steps = 0;
  bool done = false;
  Ref<GameObject> watched;
  bool sawNone = false;

  Routine Scaled(float seconds) {
    ++steps;
    co_await WaitForSeconds{seconds};
    done = true;
  }
  Routine Real(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
  }
  Routine EveryFrame() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
  Routine Watch() {
    co_await NextFrame{};
    co_await NextFrame{};
    sawNone = !watched;
  }
  // Stops the routine from inside its own body, so the coroutine must stay valid until it reaches
  // the next co_await.
  Routine StopsItself() {
    ++steps;
    StopAllRoutines();
    co_await NextFrame{};
    ++steps;  // never reached
  }
};

struct Local : ComponentOf<Local> {
  static constexpr const char* kTypeName = "Local";
  bool flag = false;
  std::vector<std::string> seen;
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    seen.push_back("until");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    seen.push_back("eof");
  }
  void LateUpdate() override { seen.push_back("late"); }
};

struct RoutineTest : ::testing::Test {
  // Declared before the two waiters, whose initialisers already create objects in it.
  World world;
  Waiter* a = world.CreateObject("a")->AddComponent<Waiter>();
  Waiter* b = world.CreateObject("b")->AddComponent<Waiter>();
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Step(kTick);
  }
};

TEST_F(RoutineTest, StartingRunsTheFirstStepAtOnce) {
  a->StartRoutine(a->Scaled(1.0f));
  EXPECT_EQ(a->steps, 1);
  EXPECT_FALSE(a->done);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZero) {
  a->StartRoutine(a->Scaled(2.0f));
  world.time().timeScale = 0.0f;
  // Ten seconds of real time that add nothing to the scaled wait. Its two seconds then take 120
  // ticks at full scale, so 119 are not enough and one more is.
  Ticks(600);
  EXPECT_FALSE(a->done);
  world.time().timeScale = 1.0f;
  Ticks(119);
  EXPECT_FALSE(a->done);
  Ticks(1);
  EXPECT_TRUE(a->done);
}

TEST_F(RoutineTest, RealTimeWaitAdvancesAtTimeScaleZero) {
  world.time().timeScale = 0.0f;
  a->StartRoutine(a->Real(1.0f));
  Ticks(59);
  EXPECT_FALSE(a->done);
  Ticks(1);
  EXPECT_TRUE(a->done);
}

TEST_F(RoutineTest, StopAllStopsOnlyThatComponentsRoutines) {
  a->StartRoutine(a->EveryFrame());
  b->StartRoutine(b->EveryFrame());
  a->StopAllRoutines();
  Ticks(3);
  EXPECT_EQ(a->steps, 1);
  // One step at the start and one for each of three ticks; the other waiter keeps only its first
  // step.
  EXPECT_EQ(b->steps, 4);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  a->StartRoutine(a->StopsItself());
  Ticks(2);
  EXPECT_EQ(a->steps, 1);
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
  a->StartRoutine(a->EveryFrame());
  a->gameObject().SetActive(false);
  Ticks(2);
  EXPECT_EQ(a->steps, 1);
  b->StartRoutine(b->EveryFrame());
  world.Destroy(&b->gameObject());
  Ticks(3);
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, ARefToADestroyedObjectReadsNone) {
  a->watched = &b->gameObject();
  a->StartRoutine(a->Watch());
  // The routine is already waiting by now, and its two frames of waiting let the destruction take
  // effect before it reads the reference.
  world.Destroy(&b->gameObject());
  Ticks(3);
  EXPECT_TRUE(a->sawNone);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  auto* l = world.CreateObject("l")->AddComponent<Local>();
  l->StartRoutine(l->Until());
  l->StartRoutine(l->EndOfFrame());
  Ticks(1);
  EXPECT_EQ(l->seen, (std::vector<std::string>{"late", "eof"}));
  // The second tick adds "until" and then "late", so the condition is tested before LateUpdate in
  // the frame.
  l->flag = true;
  Ticks(1);
  EXPECT_EQ(l->seen.back(), "late");
  EXPECT_EQ(l->seen[2], "until");
}

}  // namespace
}  // namespace tempest::engine
