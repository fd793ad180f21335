/*
 * Tests the animator by stepping a world in ticks of 1/60 s and comparing its state and playhead
 * with the events a probe component wrote to its journal. Play changes the state and its holds at
 * once, but events at time 0 wait for the next tick, and many of the expected journals follow from
 * that. RunFor rounds seconds to whole ticks, so the times chosen keep clear of the events around
 * them, and playhead checks allow a small tolerance. The log is cleared before each test, so
 * counted lines belong to that test alone.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/anim/anim_fixture.h"

namespace tempest::engine {
namespace {

using testing::AnimTest;
using Lines = std::vector<std::string>;

// "Attack" is a one-shot that returns to a looping "Idle"; "Defend" holds isDefend.
constexpr const char* kFighter = R"({
  "default": "Idle",
  "states": [
    {"name": "Idle", "clip": {"loop": true, "length": 0.5,
      "events": [{"time": 0, "call": "Note", "text": "idle"}]}},
    {"name": "Attack", "next": "Idle", "clip": {"length": 0.3, "events": [
      {"time": 0, "call": "Note", "text": "start"},
      {"time": 0.15, "call": "Note", "text": "hit"},
      {"time": 0.3, "call": "Note", "text": "end"}]}},
    {"name": "Defend", "clip": {"loop": true, "length": 0.4, "hold": "isDefend"}},
    {"name": "Guard", "next": "Idle", "clip": {"length": 0.2, "hold": ["isDefend", "isMoving"]}}
  ]})";

TEST_F(AnimTest, PlayingTheCurrentStateKeepsItRunningAndAnotherStartsOver) {
  Animator* a = Make(kFighter);
  a->Play("Attack");
  Run(6);  // 0.1 s in
  const float before = a->normalizedTime();
  a->Play("Attack");  // movement code plays its state every frame
  EXPECT_FLOAT_EQ(a->normalizedTime(), before);
  // Eight ticks in all make 0.133 s, still short of "hit" at 0.15, so the journal holds only
  // "start".
  Run(2);
  EXPECT_GT(a->normalizedTime(), before);
  EXPECT_EQ(probe->journal, (Lines{"start"}));  // Idle was left before it ever advanced

  // Going through another state is what makes the next Play("Attack") start over; on the current
  // state it would do nothing.
  a->Play("Defend");
  a->Play("Attack");
  EXPECT_EQ(a->normalizedTime(), 0.0f);
  // The restart only moved the playhead to 0; this tick crosses the event there and writes the
  // second "start".
  Run(1);
  EXPECT_EQ(probe->journal, (Lines{"start", "start"}));
  EXPECT_TRUE(a->IsPlaying("Attack"));
  EXPECT_EQ(a->GetCurrentStateName(), "Attack");

  a->Play("Attack", 0.5f);  // an explicit restart point replays even the current state
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-6f);
}

struct EventCase {
  const char* what;
  // Pasted into the state after its name, so a case can also give keys of the state, such as
  // "speed".
  const char* clip;
  // Game time to run, turned into whole ticks.
  float seconds;
  Lines heard;
};

// AnimTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class EventCrossing : public AnimTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventCrossing, FiresOncePerCrossing) {
  const EventCase& c = GetParam();
  // With no "default" given, the only state is the one that plays.
  Make(std::string(R"({"states": [{"name": "S", )") + c.clip + "}]}");
  RunFor(c.seconds);
  EXPECT_EQ(probe->journal, c.heard) << c.what;
}

// The run times decide what is heard. A 0.25 s loop run for 0.55 s starts at 0, 0.25 and 0.5 and
// passes 0.1 twice, giving s, m, s, m, s. At speed 2, 0.175 s moves the playhead about 0.35, past
// the event at 0.3 but not the one at 0.4. The frame case stops at 0.25, before its clip ends at
// 0.3, so "end" is not heard.
INSTANTIATE_TEST_SUITE_P(
    Clips, EventCrossing,
    ::testing::Values(
        EventCase{"start, middle and end of a one-shot, once each",
                  R"("clip": {"length": 0.3, "events": [{"time": 0, "call": "Note", "text": "a"},
                     {"time": 0.15, "call": "Note", "text": "b"}, {"time": 0.3, "call": "Note", "text": "c"}]})",
                  1.0f,
                  {"a", "b", "c"}},
        EventCase{
            "an event between two frames",
            R"("clip": {"length": 1, "events": [{"time": 0.105, "call": "Note", "text": "x"}]})",
            0.5f,
            {"x"}},
        EventCase{"events in time order, equal times in file order",
                  R"("clip": {"length": 1, "events": [{"time": 0.2, "call": "Note", "text": "late"},
                     {"time": 0.1, "call": "Note", "text": "one"}, {"time": 0.1, "call": "Note", "text": "two"}]})",
                  0.5f,
                  {"one", "two", "late"}},
        EventCase{
            "a loop fires its events again each loop",
            R"("clip": {"loop": true, "length": 0.25, "events": [{"time": 0, "call": "Note", "text": "s"},
                     {"time": 0.1, "call": "Note", "text": "m"}]})",
            0.55f,
            {"s", "m", "s", "m", "s"}},
        EventCase{
            "an event at a loop's end fires each time round",
            R"("clip": {"loop": true, "length": 0.25, "events": [{"time": 0.25, "call": "Note", "text": "e"}]})",
            0.55f,
            {"e", "e"}},
        EventCase{
            "state speed scales the playhead",
            R"("speed": 2, "clip": {"length": 1, "events": [{"time": 0.3, "call": "Note", "text": "x"},
                     {"time": 0.4, "call": "Note", "text": "y"}]})",
            0.175f,
            {"x"}},
        EventCase{"frame-numbered events, the one past the last frame at the end",
                  R"("clip": {"frameRate": 10, "frames": ["f0", "f1", "f2"], "events": [
                     {"frame": 1, "call": "Note", "text": "f1"}, {"frame": 3, "call": "Note", "text": "end"}]})",
                  0.25f,
                  {"f1"}},
        EventCase{"a clip of length 0 fires its events once",
                  R"("clip": {"events": [{"time": 0, "call": "Note", "text": "now"}]})",
                  0.5f,
                  {"now"}}),
    [](const ::testing::TestParamInfo<EventCase>& info) {
      // Test names may hold only letters, digits and underscores, so the descriptions, with their
      // spaces and commas, appear in the failure message instead.
      return "Case" + std::to_string(info.index);
    });

TEST_F(AnimTest, EventArgumentsReachTheOperation) {
  Make(R"({"states": [{"name": "S", "clip": {"length": 1, "events": [
      {"time": 0, "call": "TakeInt", "int": 7}, {"time": 0, "call": "TakeFloat", "float": 0.5}]}}]})");
  // Both events stand at time 0, so a single tick delivers them.
  Run(1);
  EXPECT_EQ(probe->lastInt, 7);
  EXPECT_FLOAT_EQ(probe->lastFloat, 0.5f);
}

TEST_F(AnimTest, EveryEnabledComponentThatAnswersHearsTheEvent) {
  Make(R"({"states": [{"name": "S", "clip": {"loop": true, "length": 0.1,
      "events": [{"time": 0, "call": "Note", "text": "x"}]}}]})");
  // Added after the controller was set but before the first tick, and it must still hear the event
  // at time 0.
  auto* second = object->AddComponent<testing::AnimProbe>();
  Run(1);
  EXPECT_EQ(probe->journal, Lines{"x"});
  EXPECT_EQ(second->journal, Lines{"x"});
  // Components that come, go or switch off later are seen by the next loop's event.
  auto* third = object->AddComponent<testing::AnimProbe>();
  // The second probe may not be read after this, so its journal was checked above.
  world.Destroy(second);
  probe->SetEnabled(false);
  // Seven ticks in all reach 0.117 s, so the 0.1 s loop starts again once. The disabled probe
  // keeps its single old line and the third hears its first.
  RunFor(0.1f);
  EXPECT_EQ(probe->journal, Lines{"x"});
  EXPECT_EQ(third->journal, Lines{"x"});
}

TEST_F(AnimTest, OneShotGoesOnToItsNextState) {
  Animator* a = Make(kFighter);
  a->Play("Attack");
  RunFor(0.35f);
  EXPECT_EQ(a->GetCurrentStateName(), "Idle");
  // The "end" event sits exactly at the clip's length and must fire before the state is left;
  // Idle's own start event follows within the same run.
  EXPECT_EQ(probe->journal, (Lines{"start", "hit", "end", "idle"}));
  // The time past the end carried into Idle (0.35 - 0.3 of a 0.5 s clip).
  EXPECT_NEAR(a->normalizedTime(), 0.1f, 0.02f);
}

TEST_F(AnimTest, OneShotWithoutNextHoldsItsEnd) {
  Animator* a = Make(R"({"states": [{"name": "S", "clip": {"frameRate": 10, "frames": ["a", "b"],
      "events": [{"time": 0.2, "call": "Note", "text": "end"}]}}]})");
  // Two frames at 10 a second make a 0.2 s clip. The playhead then rests at the end for 0.8 s
  // without firing "end" again.
  RunFor(1.0f);
  EXPECT_EQ(a->GetCurrentStateName(), "S");
  EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
  EXPECT_EQ(a->currentSprite(), "b");
  EXPECT_EQ(probe->journal, Lines{"end"});
}

TEST_F(AnimTest, HoldIsTrueExactlyWhileItsStatePlays) {
  Animator* a = Make(kFighter);
  a->Play("Defend");
  // No tick has run yet: a hold is set by entering the state, not by advancing it.
  EXPECT_TRUE(probe->isDefend);
  Run(30);  // loops on, still held
  EXPECT_TRUE(probe->isDefend);
  a->Play("Defend");
  EXPECT_TRUE(probe->isDefend);
  a->Play("Attack");  // leaving mid-clip
  EXPECT_FALSE(probe->isDefend);

  a->Play("Guard");  // two holds, released when the clip ends into Idle
  EXPECT_TRUE(probe->isDefend && probe->isMoving);
  RunFor(0.3f);
  EXPECT_EQ(a->GetCurrentStateName(), "Idle");
  EXPECT_FALSE(probe->isDefend || probe->isMoving);

  // A state that was already playing is forgotten when the object goes inactive, whereas one asked
  // for while it is inactive is kept, as StatePlayedWhileDisabledPlaysOnEnable shows.
  a->Play("Defend");
  object->SetActive(false);  // a hidden pose holds nothing
  EXPECT_FALSE(probe->isDefend);
  object->SetActive(true);  // and waking again starts over at the default state
  EXPECT_EQ(a->GetCurrentStateName(), "Idle");
  EXPECT_FALSE(probe->isDefend);
}

TEST_F(AnimTest, SetEventsWriteBoolFields) {
  Make(R"({"states": [{"name": "S", "clip": {"length": 1, "events": [
      {"time": 0.1, "set": "isMoving", "value": true}, {"time": 0.3, "set": "isMoving", "value": false}]}}]})");
  // Stops at 0.2 s, between the two events at 0.1 and 0.3; the second run ends at 0.4, past both.
  RunFor(0.2f);
  EXPECT_TRUE(probe->isMoving);
  RunFor(0.2f);
  EXPECT_FALSE(probe->isMoving);
}

TEST_F(AnimTest, UnscaledAnimatorRunsWhileGameTimeIsFrozen) {
  Animator* scaled = Make(kFighter, "scaled");
  // Make overwrites the fixture's object and probe, so the first probe has to be saved before the
  // second call.
  testing::AnimProbe* scaledProbe = probe;
  Animator* unscaled = Make(kFighter, "unscaled");
  unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
  scaled->Play("Attack");
  unscaled->Play("Attack");
  world.time().timeScale = 0.0f;
  RunFor(0.2f);
  EXPECT_EQ(scaled->normalizedTime(), 0.0f);
  // 0.2 s of real ticks in a 0.3 s clip is 0.67, although game time stands still.
  EXPECT_GT(unscaled->normalizedTime(), 0.6f);
  EXPECT_EQ(probe->journal, (Lines{"start", "hit"}));
  EXPECT_EQ(scaledProbe->journal, (Lines{"start"}));  // the start is crossed at time 0

  world.time().timeScale = 0.5f;
  RunFor(0.2f);
  // At half speed 0.2 s of ticks is 0.1 s of game time, and the scaled animator starts from 0
  // because it had not moved before.
  EXPECT_NEAR(scaled->normalizedTime(), 0.1f / 0.3f, 0.02f);
}

TEST_F(AnimTest, AnimatorSpeedMultipliesAndZeroFreezes) {
  Animator* a = Make(kFighter);
  a->Play("Attack");
  a->speed = 0.0f;
  RunFor(0.5f);
  EXPECT_EQ(a->normalizedTime(), 0.0f);
  a->speed = 2.0f;
  RunFor(0.1f);
  // 0.1 s at double speed is 0.2 s of the 0.3 s clip; the half second spent at speed 0 adds
  // nothing.
  EXPECT_NEAR(a->normalizedTime(), 0.2f / 0.3f, 0.02f);
}

TEST_F(AnimTest, UnknownStateIsLoggedOnceAndTheCurrentOneKept) {
  Animator* a = Make(kFighter);
  a->Play("Attack");
  // Movement code may ask for a state on every frame, so a wrong name must not fill the log.
  for (int i = 0; i < 3; ++i) a->Play("Fly");
  EXPECT_EQ(a->GetCurrentStateName(), "Attack");
  int lines = 0;
  for (const std::string& l : LogRing::Lines())
    lines += l.find("no state \"Fly\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AnimTest, UnansweredEventIsLoggedOnceAndPlayGoesOn) {
  Animator* a = Make(R"({"states": [{"name": "S", "clip": {"loop": true, "length": 0.1, "events": [
      {"time": 0.05, "call": "CastAttack"}, {"time": 0.06, "call": "Note", "text": "n"}]}}]})");
  // Three and a half loops: Note at 0.06 is heard in three of them, while the unanswered call is
  // met each time round but logged once.
  RunFor(0.35f);
  int lines = 0;
  for (const std::string& l : LogRing::Lines())
    lines += l.find("\"CastAttack\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(probe->journal.size(), 3u);
  // On a looping clip the normalized time keeps counting whole loops and does not wrap at 1.
  EXPECT_GT(a->normalizedTime(), 3.0f);
}

TEST_F(AnimTest, EventThatPlaysAnotherStateStartsItAtOnce) {
  Animator* a = Make(R"({"states": [
      {"name": "Skill", "clip": {"length": 1, "events": [
        {"time": 0.1, "call": "PlayState", "text": "Loop"}, {"time": 0.1, "call": "Note", "text": "stale"}]}},
      {"name": "Loop", "clip": {"loop": true, "length": 0.5, "events": [{"time": 0, "call": "Note", "text": "loop"}]}}]})");
  // Play is called here from inside an event, while the old clip's events are still being fired.
  // The probe notes "play Loop" before it calls Play, so that line comes first.
  RunFor(0.2f);
  EXPECT_EQ(a->GetCurrentStateName(), "Loop");
  // The old clip's later events are dropped; the new state's start fires in the same frame.
  EXPECT_EQ(probe->journal, (Lines{"play Loop", "loop"}));
}

TEST_F(AnimTest, EventThatHidesTheObjectStopsTheAnimatorSafely) {
  Animator* a = Make(R"({"default": "Show", "states": [
      {"name": "Show", "clip": {"length": 0.2, "events": [{"time": 0.1, "call": "Hide"},
        {"time": 0.15, "call": "Note", "text": "after"}]}}]})");
  // Runs well past "after" at 0.15, which must stay silent because the event at 0.1 made the
  // object inactive.
  RunFor(0.3f);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(probe->journal, Lines{"hide"});
  object->SetActive(true);
  RunFor(0.05f);
  EXPECT_EQ(a->GetCurrentStateName(), "Show");
  // 0.05 s into a 0.2 s clip is 0.25. Had the playhead stayed where the object was hidden, it
  // would be at 0.5 or more.
  EXPECT_LT(a->normalizedTime(), 0.5f);
}

TEST_F(AnimTest, FramesShowTheirSpritesWithTheLookFilledIn) {
  Animator* a = Make(R"({"states": [{"name": "Attack1", "clip": {"frameRate": 10, "frames": [
      {"pose": "Attack1/0"}, {"sprite": "fx/{look}/spark", "duration": 0.2}, "plain"]}}]})");
  a->look = "kael";
  // Make had already entered the state before the look was set. Giving a start time replays even
  // the current state, so the frames are resolved again with the look.
  a->Play("Attack1", 0.0f);
  EXPECT_EQ(a->currentSprite(), "fighter/kael/Attack1/0");
  // The frames start at 0, 0.1 and 0.3 s. This run stops at 0.15, in the second, and the next at
  // 0.35, in the third.
  RunFor(0.15f);
  EXPECT_EQ(a->currentSprite(), "fx/kael/spark");
  RunFor(0.2f);
  EXPECT_EQ(a->currentSprite(), "plain");
  a->look = "vex";  // a new look takes effect from the next state entered
  a->Play("Attack1", 0.0f);
  EXPECT_EQ(a->currentSprite(), "fighter/vex/Attack1/0");
}

TEST_F(AnimTest, FramesAndTintReachTheSpriteRenderer) {
  SpriteLibrary sprites;
  const std::uint8_t pixels[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255};
  // Registered under the full names that the poses resolve to for the look "kael"; the pixels play
  // no part in the checks.
  for (const char* name : {"fighter/kael/Idle/0", "fighter/kael/Idle/1"})
    sprites.Add(name, 2, 2, pixels);
  object = world.CreateObject("hero");
  auto* renderer = object->AddComponent<SpriteRenderer>();
  Animator* a = object->AddComponent<Animator>();
  // Set before the controller, because SetController enters the default state at once and the
  // first sprite is checked before any tick.
  a->look = "kael";
  a->SetController(testing::ControllerFrom(R"({"states": [{"name": "Idle", "clip": {
      "loop": true, "frameRate": 10, "frames": [{"pose": "Idle/0"}, {"pose": "Idle/1"}],
      "tracks": [{"property": "color",
        "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 0.2, "value": [1, 0, 0, 0]}]}]}}]})"));
  ASSERT_NE(renderer->sprite, nullptr);
  EXPECT_EQ(renderer->sprite->name, "fighter/kael/Idle/0");
  RunFor(0.15f);
  EXPECT_EQ(renderer->sprite->name, "fighter/kael/Idle/1");
  // At 0.15 s of the 0.2 s between the keys the tint is three quarters of the way, so green and
  // alpha have gone from 1 to 0.25 while red stays at 1.
  EXPECT_NEAR(renderer->color.g, 0.25f, 0.01f);
  EXPECT_NEAR(renderer->color.a, 0.25f, 0.01f);
  EXPECT_EQ(renderer->color.r, 1.0f);
}

TEST_F(AnimTest, CurvesMoveScaleAndTurnTheObjectAndItsChildren) {
  object = world.CreateObject("burst");
  GameObject* ring = world.CreateObject("Ring");
  ring->SetParent(object);
  GameObject* glow = world.CreateObject("Glow");
  glow->SetParent(ring);
  // A depth and a facing that no track gives, so the checks below can see that the curves leave
  // them alone.
  object->transform().SetLocalPosition({0, 0, 5});
  object->transform().SetLocalEulerAngles({0, 180, 0});  // facing left
  Animator* a = object->AddComponent<Animator>();
  a->SetController(
      testing::ControllerFrom(R"({"states": [{"name": "Burst", "clip": {"length": 1, "tracks": [
      {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [2, 4]}]},
      {"path": "Ring/Glow", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
      {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
      {"path": "Missing", "property": "position", "keys": [{"time": 0, "value": [1, 1]}]}]}}]})"));
  RunFor(0.25f);
  const glm::vec3 p = object->transform().localPosition();
  // A quarter of the way through the clip: x is 0.5 of 2, y is 1 of 4, and the scale is 1.5
  // between 1 and 3. The rotation's last key is at 0.5 s, so it is already halfway, at 45 degrees.
  EXPECT_NEAR(p.x, 0.5f, 1e-3f);
  EXPECT_NEAR(p.y, 1.0f, 1e-3f);
  EXPECT_EQ(p.z, 5.0f);  // two numbers leave z alone
  EXPECT_NEAR(glow->transform().localScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(glow->transform().localScale().y, 1.5f, 1e-3f);
  // A scale given as one number applies to x and y only.
  EXPECT_EQ(glow->transform().localScale().z, 1.0f);
  const glm::vec3 e = object->transform().localEulerAngles();
  EXPECT_NEAR(e.y, 180.0f, 1e-2f);  // the roll leaves the facing as it was
  EXPECT_NEAR(e.z, 45.0f, 1e-2f);
  RunFor(1.0f);  // past the last key the end value holds
  EXPECT_NEAR(object->transform().localPosition().y, 4.0f, 1e-4f);
  // Track paths are child names starting from the animator's object. One that leads nowhere is
  // logged and the other tracks still run.
  EXPECT_TRUE(LogRing::Contains("\"Missing\""));
  EXPECT_FALSE(LogRing::Contains("Ring/Glow"));
}

TEST_F(AnimTest, StatePlayedWhileDisabledPlaysOnEnable) {
  Animator* a = Make(kFighter);
  object->SetActive(false);
  a->Play("Defend");
  EXPECT_FALSE(probe->isDefend);  // nothing is shown yet
  object->SetActive(true);
  EXPECT_EQ(a->GetCurrentStateName(), "Defend");
  EXPECT_TRUE(probe->isDefend);
}

TEST_F(AnimTest, TemplateCopiesStartTheirOwnDefaultState) {
  auto tmpl = std::make_unique<GameObject>("spark");
  tmpl->AddComponent<testing::AnimProbe>();
  // The template is in no world, so its animator enters no state, as the last check shows. Each
  // copy has its own playhead, so playing Attack on one leaves the next at Idle.
  tmpl->AddComponent<Animator>()->SetController(testing::ControllerFrom(kFighter));
  GameObject* a = world.Instantiate(*tmpl);
  a->GetComponent<Animator>()->Play("Attack");
  GameObject* b = world.Instantiate(*tmpl);
  EXPECT_EQ(a->GetComponent<Animator>()->GetCurrentStateName(), "Attack");
  EXPECT_EQ(b->GetComponent<Animator>()->GetCurrentStateName(), "Idle");
  EXPECT_EQ(tmpl->GetComponent<Animator>()->GetCurrentStateName(), "");
}

// Journals which object heard the event, into a list shared by several objects.
class Witness : public ComponentOf<Witness> {
 public:
  static constexpr const char* kTypeName = "Witness";
  // The list belongs to the test and must be set before the first event, since Note uses the
  // pointer unchecked.
  std::vector<std::string>* order = nullptr;
  void Note(std::string_view) { order->push_back(gameObject().name()); }
  void VisitFields(FieldVisitor& v) override { v.Operation<&Witness::Note>("Note", this); }
};

// Animators advance in creation order whatever order they were enabled in.
TEST_F(AnimTest, AnimatorsAdvanceInCreationOrder) {
  const char* kOnce =
      R"({"states": [{"name": "S", "clip": {"length": 1, "events": [{"time": 0, "call": "Note", "text": "x"}]}}]})";
  std::vector<std::string> order;
  std::vector<GameObject*> objects;
  for (const char* name : {"first", "second", "third"}) {
    GameObject* o = world.CreateObject(name);
    o->AddComponent<Witness>()->order = &order;
    o->AddComponent<Animator>()->SetController(testing::ControllerFrom(kOnce));
    objects.push_back(o);
  }
  // The toggling leaves the objects enabled in the order third, second, first, the reverse of
  // their creation, so a system that ran them in order of enabling would fail the check.
  objects[0]->SetActive(false);
  objects[1]->SetActive(false);
  objects[1]->SetActive(true);
  objects[0]->SetActive(true);
  Run(1);
  EXPECT_EQ(order, (Lines{"first", "second", "third"}));
  // Going off and on again must leave one entry for each animator, not add another.
  EXPECT_EQ(world.GetSystem<AnimationSystem>()->animatorCount(), 3u);
}

}  // namespace
}  // namespace tempest::engine
