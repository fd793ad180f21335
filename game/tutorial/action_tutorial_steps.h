#pragma once
// The lessons learnt by doing an action: hits that land, jumps, a dash attack, a teleport and
// each of the three skills. They count the fighter's own callbacks, subscribed on their first
// frame, and only while the step is open.
#include <cstdint>

#include "game/tutorial/tutorial_step.h"

namespace tempest::game {

/// Land a number of blows on the sparring partner (a combo of three hits counts three).
class AttackTutorial : public engine::ComponentOf<AttackTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "AttackTutorial";
  std::int32_t numAttackToCompleted = 3;
  std::int32_t numAttackSuccess = 0;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void OnAttackSuccess() { CountUp(numAttackSuccess, numAttackToCompleted); }
};

/// Jump a number of times (a double jump counts two).
class JumpTutorial : public engine::ComponentOf<JumpTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "JumpTutorial";
  std::int32_t numJumpToCompleted = 2;
  std::int32_t numJumpSuccess = 0;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void OnJumpSuccess() { CountUp(numJumpSuccess, numJumpToCompleted); }
};

/// One dash attack.
class DashAttackTutorial : public engine::ComponentOf<DashAttackTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "DashAttackTutorial";
  void Start() override;

 private:
  void OnDashAttackSuccess() { isDone = true; }
};

/// One teleport.
class TeleportTutorial : public engine::ComponentOf<TeleportTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "TeleportTutorial";
  void Start() override;

 private:
  void OnTeleportSuccess() { isDone = true; }
};

/// Each of the three skills once; the pause before the next step grows so the last skill can
/// play out.
class SkillTutorial : public engine::ComponentOf<SkillTutorial, TutorialStep> {
 public:
  static constexpr const char* kTypeName = "SkillTutorial";
  /// Seconds between this step and the next once a skill was used.
  static constexpr float kStepIntervalAfterSkill = 3.0f;

  bool isSkill1Completed = false;
  bool isSkill2Completed = false;
  bool isSkill3Completed = false;
  std::int32_t numCompleted = 0;

  /// The skill buttons are spread over the pad: the step points at none of them.
  bool HighlightsButton() const override { return false; }
  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void OnSkill1Success() { Used(isSkill1Completed); }
  void OnSkill2Success() { Used(isSkill2Completed); }
  void OnSkill3Success() { Used(isSkill3Completed); }
  void Used(bool& skillCompleted);
};

}  // namespace tempest::game
