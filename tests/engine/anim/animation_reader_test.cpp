/*
 * Tests how JSON text becomes clips and controllers, without touching the disk. Most clip tests
 * wrap the clip's text in a controller with one state, read that and take the clip back out, so
 * the error pointers begin with /states/0/clip. A mistake inside a clip or controller is reported
 * at its pointer and the reader carries on with a fallback, so these tests check both the errors
 * and what was kept. A root that is not an object gives null instead.
 */
#include "engine/anim/animation_reader.h"

#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"

namespace tempest::engine {
namespace {

using testing::ControllerFrom;

// The returned pointer shares ownership, so the clip outlives the controller dropped here. Without
// an error list the problems go to a scratch list and are lost, so such a test notices a mistake
// only through the clip's values.
std::shared_ptr<const AnimationClip> ClipFrom(const std::string& clip,
                                              std::vector<ContentError>* errors = nullptr) {
  auto controller = ControllerFrom(R"({"states": [{"name": "S", "clip": )" + clip + "}]}", errors);
  return controller && !controller->states.empty() ? controller->states[0].clip : nullptr;
}

TEST(AnimationReader, FramesTimesAndLength) {
  auto clip =
      ClipFrom(R"({"frameRate": 10, "frames": ["a", {"pose": "Hit/1", "duration": 0.25}, "c"],
      "events": [{"frame": 2, "call": "X"}, {"time": 0.7, "call": "Late"}]})");
  ASSERT_EQ(clip->frames.size(), 3u);
  // At 10 frames a second "a" lasts 0.1 s and the next frame its own 0.25 s, so "c" starts at 0.35
  // and would end at 0.45. An event given by frame number takes that frame's start time.
  EXPECT_FLOAT_EQ(clip->frames[1].time, 0.1f);
  EXPECT_FLOAT_EQ(clip->frames[2].time, 0.35f);
  // A pose is short for a path under fighter/{look}/. The placeholder stays in the shared clip and
  // is filled in by whoever plays it.
  EXPECT_EQ(clip->frames[1].sprite, "fighter/{look}/Hit/1");
  EXPECT_TRUE(clip->frames[1].usesLook);
  EXPECT_FALSE(clip->frames[0].usesLook);
  EXPECT_FLOAT_EQ(clip->events[0].time, 0.35f);
  // An event after the frames stretches a clip that gives no length of its own.
  EXPECT_FLOAT_EQ(clip->length, 0.7f);
  EXPECT_EQ(clip->FrameIndexAt(0.0f), 0);
  // 0.34 lies just before the third frame's start at 0.35; a time past the end stays on the last
  // frame.
  EXPECT_EQ(clip->FrameIndexAt(0.34f), 1);
  EXPECT_EQ(clip->FrameIndexAt(5.0f), 2);
}

TEST(AnimationReader, ExplicitLengthCutsAndPullsLateEventsToTheEnd) {
  std::vector<ContentError> errors;
  auto clip = ClipFrom(R"({"length": 0.2, "frames": ["a", "b", "c", "d"],
      "events": [{"time": 0.5, "call": "End"}]})",
                       &errors);
  EXPECT_FLOAT_EQ(clip->length, 0.2f);
  // The late event is moved from 0.5 to the clip's end and not dropped, so it can still fire, and
  // the move is reported.
  EXPECT_FLOAT_EQ(clip->events[0].time, 0.2f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].pointer, "/states/0/clip/events/0/time");
}

TEST(AnimationReader, CurveKeysInterpolateLinearlyAndHoldOutside) {
  auto clip = ClipFrom(R"({"tracks": [{"property": "color", "keys": [
      {"time": 1, "value": [0, 0, 0]}, {"time": 0, "value": [1, 1, 1]}]}]})");
  // The keys are given latest first and must be sorted by time. At 0.25 red is a quarter of the
  // way from 1 to 0, which is 0.75.
  const AnimationTrack& t = clip->tracks[0];
  EXPECT_FLOAT_EQ(clip->length, 1.0f);  // a track-only clip lasts to its last key
  EXPECT_EQ(t.width, 3);                // colour given as three numbers, alpha defaults to 1
  EXPECT_FLOAT_EQ(t.Sample(-1.0f).a, 1.0f);
  EXPECT_FLOAT_EQ(t.Sample(0.25f).r, 0.75f);
  EXPECT_FLOAT_EQ(t.Sample(0.5f).a, 1.0f);
  EXPECT_FLOAT_EQ(t.Sample(9.0f).g, 0.0f);
}

struct BadCase {
  const char* clip;
  // Relative to the clip; the test puts /states/0/clip in front. An empty error list or a clip
  // lost as a whole fails the case.
  const char* pointer;  // where the reader must point
};

class BadClip : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadClip, IsReportedAtItsPointerAndTheRestKept) {
  std::vector<ContentError> errors;
  auto clip = ClipFrom(GetParam().clip, &errors);
  ASSERT_NE(clip, nullptr);
  bool found = false;
  // Any error may match, so a case still passes if one mistake leads to further reports.
  for (const ContentError& e : errors)
    found |= e.pointer == std::string("/states/0/clip") + GetParam().pointer;
  EXPECT_TRUE(found) << GetParam().clip << " -> "
                     << (errors.empty() ? "no error" : errors[0].ToString());
  for (const ContentError& e : errors) EXPECT_EQ(e.file, "test.json");
}

// Some cases depend on context. Frame 3 is wrong because that clip has no frames, the second scale
// key because it has two numbers where the first has one, and a bare "loop" because nothing gives
// the clip a length to repeat.
INSTANTIATE_TEST_SUITE_P(
    Reader, BadClip,
    ::testing::Values(
        BadCase{R"({"loop": "yes"})", "/loop"}, BadCase{R"({"fuction": "Hit"})", "/fuction"},
        BadCase{R"({"frames": [5]})", "/frames/0"},
        BadCase{R"({"frames": [{"duration": 0.1}]})", "/frames/0"},
        BadCase{R"({"frames": [{"sprite": "a", "duration": -1}]})", "/frames/0/duration"},
        BadCase{R"({"frameRate": 0, "frames": ["a"]})", "/frameRate"},
        BadCase{R"({"hold": 3})", "/hold"}, BadCase{R"({"events": {"time": 0}})", "/events"},
        BadCase{R"({"events": [{"time": -1, "call": "Hit"}]})", "/events/0/time"},
        BadCase{R"({"events": [{"time": 0.1}]})", "/events/0"},
        BadCase{R"({"events": [{"frame": 3, "call": "Hit"}]})", "/events/0/frame"},
        BadCase{R"({"events": [{"time": 0, "call": "Hit", "int": 1.5}]})", "/events/0/int"},
        BadCase{R"({"events": [{"time": 0, "set": "isDefend"}]})", "/events/0/value"},
        BadCase{R"({"tracks": [{"property": "size", "keys": []}]})", "/tracks/0/property"},
        BadCase{R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": [1]}]}]})",
                "/tracks/0/keys/0/value"},
        BadCase{R"({"tracks": [{"property": "scale", "keys": [{"time": 0, "value": 1},
                                 {"time": 1, "value": [1, 2]}]}]})",
                "/tracks/0/keys/1/value"},
        BadCase{R"({"loop": true, "next": "Idle", "length": 1})", "/next"},
        BadCase{R"({"loop": true})", "/loop"}));

TEST(AnimationReader, BadControllerPartsAreReportedAndSkipped) {
  std::vector<ContentError> errors;
  auto c = ControllerFrom(R"({"default": "Nope", "states": [
      {"name": "A", "clip": {"length": 1}, "next": "Gone"},
      {"name": "A", "clip": {"length": 1}},
      {"clip": {"length": 1}},
      {"name": "B", "clip": 5, "speed": -2}]})",
                          &errors);
  ASSERT_NE(c, nullptr);
  // The second A and the nameless state are dropped, so B is at index 1 here, while its errors
  // below still use its place in the JSON, /states/3.
  ASSERT_EQ(c->states.size(), 2u);
  EXPECT_EQ(c->states[0].nextState, -1);  // holds instead of going nowhere
  EXPECT_EQ(c->defaultState, 0);          // the first state, since "Nope" is none
  EXPECT_FLOAT_EQ(c->states[1].speed, 1.0f);
  EXPECT_EQ(c->states[1].clip->length, 0.0f);  // the state plays, showing nothing
  std::vector<std::string> pointers;
  for (const ContentError& e : errors) pointers.push_back(e.pointer);
  for (const char* p : {"/default", "/states/0/next", "/states/1/name", "/states/2",
                        "/states/3/clip", "/states/3/speed"})
    EXPECT_NE(std::find(pointers.begin(), pointers.end(), p), pointers.end()) << p;
}

TEST(AnimationReader, StateNextOverridesTheClipsOwn) {
  auto c = ControllerFrom(R"({"states": [
      {"name": "A", "clip": {"length": 1, "next": "B"}},
      {"name": "B", "clip": {"length": 1, "next": "A"}, "next": "C"},
      {"name": "C", "clip": {"length": 1}}]})");
  EXPECT_EQ(c->states[0].nextState, 1);
  // B's clip names A, at index 0, but the state's own "next" names C, at index 2, and wins. A has
  // only its clip's, and C has neither, hence -1.
  EXPECT_EQ(c->states[1].nextState, 2);
  EXPECT_EQ(c->states[2].nextState, -1);
}

TEST(AnimationReader, NotAnObjectGivesNothing) {
  std::vector<ContentError> errors;
  ContentIssues issues("x.json", &errors, false);
  auto none = [](std::string_view, const std::string&) {
    return std::shared_ptr<const AnimationClip>();
  };
  EXPECT_EQ(ReadAnimatorController(nlohmann::json::array(), issues, none), nullptr);
  EXPECT_EQ(ReadAnimationClip(nlohmann::json(3), issues), nullptr);
  // Both readers add to the same list, one error for each refused root.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace tempest::engine
