#pragma once
// SkillLoopHelper: ends a looping skill pose after a fixed time: the loop state's clip asks on
// each pass, the first ask starts the one timer, and its end plays the skill's end state.
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Animator;
}

namespace tempest::game {

class PlayerController;

class SkillLoopHelper : public engine::ComponentOf<SkillLoopHelper> {
 public:
  static constexpr const char* kTypeName = "SkillLoopHelper";

  /// Seconds the loop lasts, on the clock the loop's animator runs on.
  float loopTime = 0.0f;
  /// The state that ends the skill.
  std::string skillEndAnimationName;

  /// Animation event of the loop state: starts the timer unless it runs.
  void StartFinishSkillCoroutine();
  engine::Routine FinishLoopSkillCoroutine();
  bool timerRunning() const { return hasStart; }

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::Animator> animator;
  bool hasStart = false;
};

}  // namespace tempest::game
