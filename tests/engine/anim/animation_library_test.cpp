/*
 * Tests loading controllers and clips from a folder, checking a controller's events and holds
 * against the components of an object, and checking a whole content folder. The loading tests read
 * the shipped samples or write small JSON files to a temporary folder, then compare the loaded
 * states and the collected errors. States refer to each other by index, so the order in which they
 * are read matters to many checks. LogRing is switched through static calls, so a test that mutes
 * its echo has to turn it back on for those after it.
 */
#include "engine/anim/animation_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/anim_content.h"
#include "engine/anim/animation_events.h"
#include "engine/content/content_check.h"
#include "engine/content/content_registry.h"
#include "engine/platform/user_paths.h"
#include "tests/engine/anim/anim_fixture.h"

namespace tempest::engine {
namespace {

using testing::AnimTest;
namespace fs = std::filesystem;

// A clips folder of its own, removed afterwards.
class ScratchClips {
 public:
  // The process id in the name keeps test programs that run side by side out of each other's
  // folders. Two instances in one process would share a folder, and the first one destroyed would
  // delete it under the other.
  ScratchClips()
      : root_(fs::temp_directory_path() / ("tempest_clips_" + std::to_string(::getpid()))) {
    // The library tests use "inside" as the library's folder, so a file written beside it lies
    // outside what the library may read. The content check is given the top folder and finds
    // "clips" there.
    fs::create_directories(root_ / "inside");
    fs::create_directories(root_ / "clips");
  }
  ~ScratchClips() { fs::remove_all(root_); }
  // The path counts from the top folder, not from root(), and its parent folder must exist because
  // ofstream creates none. The stream is a temporary, so the file is flushed and closed before the
  // next statement reads it.
  void Write(const std::string& path, const std::string& text) const {
    std::ofstream(root_ / path) << text;
  }
  std::string root() const { return (root_ / "inside").string(); }
  std::string top() const { return root_.string(); }

 private:
  fs::path root_;
};

TEST(AnimationLibrary, LoadsTheSampleControllerOnceAndSharesItsClips) {
  std::vector<ContentError> errors;
  AnimationLibrary library(AssetsRoot() + "/clips", &errors);
  auto controller = library.LoadController("samples/sample.controller.json");
  ASSERT_NE(controller, nullptr);
  // The message is evaluated only when the check fails, which means there is an error to index.
  EXPECT_TRUE(errors.empty()) << errors[0].ToString();
  ASSERT_EQ(controller->states.size(), 3u);
  EXPECT_EQ(controller->states[controller->defaultState].name, "Blink");
  EXPECT_EQ(controller->states[1].nextState, 0);
  EXPECT_TRUE(controller->states[0].clip->loop);
  // Equal shared pointers mean the same object, so the second load gave back the first one's
  // controller. The next line shows the same for a clip: loaded by its path, it is the one the
  // state already holds.
  EXPECT_EQ(library.LoadController("samples/sample.controller.json"), controller);
  EXPECT_EQ(library.LoadClip("samples/pop.clip.json"), controller->states[1].clip);
}

TEST(AnimationLibrary, RefusesPathsOutsideItsFolderAndReportsBrokenFiles) {
  ScratchClips dir;
  // A valid clip with a length of 1, so if the refusal failed, the zero length expected of every
  // state below would show it.
  dir.Write("outside.json", R"({"length": 1})");
  dir.Write("inside/broken.json", R"({"length": )");
  dir.Write("inside/c.json", R"({"states": [
      {"name": "Escape", "clip": "../outside.json"},
      {"name": "Absolute", "clip": "/etc/hostname"},
      {"name": "Missing", "clip": "gone.json"},
      {"name": "Broken", "clip": "broken.json"}]})");
  std::vector<ContentError> errors;
  AnimationLibrary library(dir.root(), &errors);
  auto controller = library.LoadController("c.json");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->states.size(), 4u);  // each state stays, showing nothing
  // The clip is used without a null check: a state whose clip could not be loaded still has an
  // empty clip to play.
  for (const AnimatorState& s : controller->states) EXPECT_EQ(s.clip->length, 0.0f) << s.name;
  // The pointer must match exactly but the message only in part, so the rest of its wording is
  // free to change.
  auto has = [&](const std::string& pointer, const std::string& text) {
    for (const ContentError& e : errors)
      if (e.pointer == pointer && e.message.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("/states/0/clip", "refused"));
  EXPECT_TRUE(has("/states/1/clip", "refused"));
  EXPECT_TRUE(has("/states/2/clip", "no file clips/gone.json"));
  EXPECT_TRUE(has("/states/3/clip", "not well-formed JSON"));
  // A controller that cannot be loaded gives null, unlike a clip inside a controller, which is
  // replaced by an empty one.
  EXPECT_EQ(library.LoadController("../outside.json"), nullptr);
  EXPECT_EQ(library.LoadController("nothing.json"), nullptr);
}

// A variant keeps its base's states, takes its own in place of those of the same name and adds
// the rest; a base that leads back to the variant is refused and the variant stands alone.
TEST(AnimationLibrary, AVariantControllerBuildsOnItsBase) {
  ScratchClips dir;
  dir.Write("inside/base.json", R"({"default": "Idle", "states": [
      {"name": "Idle", "clip": {"loop": true, "length": 1}},
      {"name": "Skill1", "clip": {"length": 0.5}, "next": "Idle"},
      {"name": "Die", "clip": {"length": 2}}]})");
  // Has no "default" of its own, so the Idle expected below comes from the base. The merged order
  // is Idle 0, Skill1 1, Die 2, Taunt 3.
  dir.Write("inside/own.json", R"({"base": "base.json", "states": [
      {"name": "Skill1", "clip": {"length": 0.8}, "next": "Taunt"},
      {"name": "Taunt", "clip": {"length": 0.3}, "next": "Idle"}]})");
  // These two name each other as base, so loading a leads to b and from there back to a.
  dir.Write("inside/a.json", R"({"base": "b.json", "states": [{"name": "A", "clip": {"length": 1}}]})");
  dir.Write("inside/b.json", R"({"base": "a.json", "states": [{"name": "B", "clip": {"length": 1}}]})");
  std::vector<ContentError> errors;
  AnimationLibrary library(dir.root(), &errors);
  auto own = library.LoadController("own.json");
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(errors.empty()) << errors[0].ToString();
  ASSERT_EQ(own->states.size(), 4u);
  EXPECT_EQ(own->states[own->defaultState].name, "Idle");
  EXPECT_FLOAT_EQ(own->states[1].clip->length, 0.8f);  // its own Skill1, where the base's stood
  // Next names are resolved over the merged list: Skill1 leads to a state only the variant has,
  // and Taunt at index 3 leads to the base's Idle at index 0.
  EXPECT_EQ(own->states[1].nextState, own->FindState("Taunt"));
  EXPECT_EQ(own->states[3].nextState, 0);
  EXPECT_EQ(own->states[2].clip, library.LoadController("base.json")->states[2].clip);  // shared
  auto a = library.LoadController("a.json");
  ASSERT_NE(a, nullptr);
  bool loopReported = false;
  for (const ContentError& e : errors) loopReported |= e.pointer == "/base" && e.message.find("leads back") != std::string::npos;
  EXPECT_TRUE(loopReported);
  EXPECT_GE(a->FindState("A"), 0);
}

TEST_F(AnimTest, AnimatorLoadsItsControllerByPathWhenItWakes) {
  auto tmpl = std::make_unique<GameObject>("spark");
  tmpl->AddComponent<testing::AnimProbe>();
  auto* a = tmpl->AddComponent<Animator>();
  a->controllerPath = "samples/sample.controller.json";
  a->look = "ember";
  GameObject* spark = world.Instantiate(*tmpl);
  Animator* live = spark->GetComponent<Animator>();
  EXPECT_EQ(live->GetCurrentStateName(), "Blink");
  // The look set on the template is part of the sprite name, so the copy had it before its first
  // frame was chosen.
  EXPECT_EQ(live->currentSprite(), "fx/ember/blink/0");
  live->Play("Pop");
  // No tick has run since Play, so the bool was set while the state was being entered.
  EXPECT_TRUE(spark->GetComponent<testing::AnimProbe>()->isDefend);

  // This changes the template, not spark; the next copy takes the new path.
  tmpl->GetComponent<Animator>()->controllerPath = "samples/none.json";
  GameObject* still = world.Instantiate(*tmpl);
  still->GetComponent<Animator>()->Play("Blink");  // nothing to play; no crash, one line
  EXPECT_EQ(still->GetComponent<Animator>()->GetCurrentStateName(), "");
  EXPECT_TRUE(LogRing::Contains("cannot use the controller \"samples/none.json\""));
}

TEST(AnimationEvents, TheCheckNamesEveryEventAndHoldNoComponentAnswers) {
  auto controller = testing::ControllerFrom(R"({"states": [
      {"name": "Attack1", "clip": {"length": 1, "hold": ["isDefend", "isGhost"], "events": [
        {"time": 0, "call": "Note"}, {"time": 0.5, "call": "CastAttack", "int": 1},
        {"time": 0.6, "set": "isMoving", "value": true}, {"time": 0.7, "set": "isFlying", "value": true}]}}]})");
  GameObject tmpl("fighter");  // a template's components answer the same questions
  tmpl.AddComponent<testing::AnimProbe>();
  EXPECT_TRUE(AnimationEvents::HasBool(tmpl, "isDefend"));
  EXPECT_FALSE(AnimationEvents::HasBool(tmpl, "Note"));  // an operation is not a bool
  std::vector<std::string> out;
  AnimationEvents::FindUnanswered(tmpl, *controller, out);
  // The probe answers Note, isMoving and isDefend, which leaves three names. Events are listed
  // before holds, although the clip text gives the hold first, and the indexes below rely on that.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_NE(out[0].find("event \"CastAttack\""), std::string::npos) << out[0];
  EXPECT_NE(out[1].find("set \"isFlying\""), std::string::npos) << out[1];
  EXPECT_NE(out[2].find("hold \"isGhost\""), std::string::npos) << out[2];
  EXPECT_NE(out[0].find("\"Attack1\""), std::string::npos);
}

TEST(AnimationEvents, TreeCheckFollowsEachAnimatorToItsController) {
  GameObject tmpl("fighter");
  tmpl.AddComponent<Animator>()->controllerPath = "samples/sample.controller.json";
  auto* child = tmpl.AddChild(std::make_unique<GameObject>("aura"));
  child->AddComponent<Animator>()->controllerPath = "samples/missing.json";
  std::vector<std::string> out;
  LogRing::SetEcho(false);
  AnimationEvents::CheckTree(tmpl, out);
  LogRing::SetEcho(true);
  // The fighter answers nothing yet: Note (twice), TakeInt and the hold isDefend, plus the
  // aura's controller that does not load.
  ASSERT_EQ(out.size(), 5u);
  // An object is reported before its children, so the aura's line comes last.
  EXPECT_NE(out.back().find("\"aura\""), std::string::npos) << out.back();
  tmpl.AddComponent<testing::AnimProbe>();
  out.clear();
  AnimationEvents::CheckTree(tmpl, out);
  // The probe answers all four names the fighter lacked, and only the aura's unloadable controller
  // remains.
  EXPECT_EQ(out.size(), 1u);
}

TEST(AnimContent, CheckReportsEveryClipsFileProblemOnce) {
  ContentRegistry registry;
  RegisterAnimContent(registry);
  EXPECT_NE(registry.CreateComponent("Animator"), nullptr);

  ScratchClips dir;
  // Two separate mistakes in one file, a loop that is not a bool and an event that neither calls
  // nor sets; both must be reported.
  dir.Write("clips/bad.json", R"({"loop": "often", "events": [{"time": 0}]})");
  dir.Write("clips/broken.json", R"({"states": [)");
  dir.Write("clips/c.json", R"({"states": [{"name": "A", "clip": "gone.json"},
      {"name": "B", "clip": "samples/blink.clip.json", "next": "A"}]})");
  std::vector<std::string> found;
  for (const ContentError& e : CheckContent(dir.top(), nullptr, registry)) {
    // An error about a whole file has an empty pointer, so its entry ends in the joining space, as
    // "clips/broken.json " does below.
    if (e.file.starts_with("clips/")) found.push_back(e.file + " " + e.pointer);
  }
  // B's clip loops, so its "next" is an error of the controller, not of the clip file.
  EXPECT_EQ(found, (std::vector<std::string>{"clips/bad.json /loop", "clips/bad.json /events/0",
                                             "clips/broken.json ", "clips/c.json /states/0/clip",
                                             "clips/c.json /states/1/next"}));

  // The shipped clips pass (other folders' types are not registered here, so mute those).
  LogRing::SetEcho(false);
  for (const ContentError& e : CheckContent(AssetsRoot(), nullptr, registry))
    EXPECT_FALSE(e.file.starts_with("clips/")) << e.ToString();
  LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::engine
