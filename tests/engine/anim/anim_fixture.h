#pragma once
// A world with one animated object and a probe component that journals the events it hears.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation_reader.h"
#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/content/field_visitor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine::testing {

/// Answers the events test clips call and offers two bools to holds and sets.
class AnimProbe : public ComponentOf<AnimProbe> {
 public:
  static constexpr const char* kTypeName = "AnimProbe";
  std::vector<std::string> journal;
  bool isDefend = false;
  bool isMoving = false;
  int lastInt = 0;
  float lastFloat = 0.0f;

  void Note(std::string_view text) { journal.emplace_back(text); }
  void TakeInt(int value) { lastInt = value; }
  void TakeFloat(float value) { lastFloat = value; }
  // Plays the named state from inside an event, as skill helpers do.
  void PlayState(std::string_view state) {
    journal.push_back("play " + std::string(state));
    GetComponent<Animator>()->Play(state);
  }
  void Hide() {
    journal.emplace_back("hide");
    gameObject().SetActive(false);
  }

  void VisitFields(FieldVisitor& v) override {
    v.Field("isDefend", isDefend);
    v.Field("isMoving", isMoving);
    v.Operation<&AnimProbe::Note>("Note", this);
    v.Operation<&AnimProbe::TakeInt>("TakeInt", this);
    v.Operation<&AnimProbe::TakeFloat>("TakeFloat", this);
    v.Operation<&AnimProbe::PlayState>("PlayState", this);
    v.Operation<&AnimProbe::Hide>("Hide", this);
  }
};

/// A controller read from JSON text (inline clips only); reading problems land in `errors`.
inline std::shared_ptr<const AnimatorController> ControllerFrom(
    const std::string& text, std::vector<ContentError>* errors = nullptr) {
  std::vector<ContentError> scratch;
  ContentIssues issues("test.json", errors ? errors : &scratch, /*logEach=*/false);
  return ReadAnimatorController(
      nlohmann::json::parse(text), issues,
      [](std::string_view, const std::string&) { return std::shared_ptr<const AnimationClip>(); });
}

class AnimTest : public ::testing::Test {
 protected:
  static constexpr float kTick = 1.0f / 60.0f;

  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }

  /// A live object with a probe and an animator playing `controllerJson`.
  Animator* Make(const std::string& controllerJson, const char* name = "hero") {
    object = world.CreateObject(name);
    probe = object->AddComponent<AnimProbe>();
    Animator* a = object->AddComponent<Animator>();
    a->SetController(ControllerFrom(controllerJson));
    return a;
  }
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) world.Step(kTick);
  }
  void RunFor(float seconds) { Run(static_cast<int>(seconds / kTick + 0.5f)); }

  World world;
  GameObject* object = nullptr;
  AnimProbe* probe = nullptr;
};

}  // namespace tempest::engine::testing
