#pragma once
// The lessons learnt by keeping at an action: walking, charging and guarding for a number of
// seconds of game time while the step is open; the counter shows the seconds held so far.
#include "game/tutorial/tutorial_step.h"

namespace tempest::game {

/// Walk (or run) with the stick; the highlight goes as soon as the fighter moves.
class MoveTutorialStep : public engine::ComponentOf<MoveTutorialStep, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "MoveTutorialStep";
  float timeMove = 3.0f;
  float currTimeMove = 0.0f;

  void Execute() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

/// Hold the charge button.
class ChargeTutorial : public engine::ComponentOf<ChargeTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "ChargeTutorial";
  float timeChargeToComplete = 5.0f;
  float currTimeCharge = 0.0f;

  void Start() override;
  void Execute() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

/// Hold the guard.
class DefendTutorial : public engine::ComponentOf<DefendTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "DefendTutorial";
  float timeDefendToComplete = 5.0f;
  float currTimeDefend = 0.0f;

  void Start() override;
  void Execute() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
