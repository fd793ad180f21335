#pragma once
// MiniSkillCombo: a short looping skill pose: its clip switches to the loop state, and after a
// fixed time the end state plays unless the fighter has been stunned meanwhile.
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Animator;
}

namespace tempest::game {

class PlayerController;

class MiniSkillCombo : public engine::ComponentOf<MiniSkillCombo> {
 public:
  static constexpr const char* kTypeName = "MiniSkillCombo";

  std::string loopState;
  std::string endState;
  /// Seconds of the loop, on the clock the animator runs on.
  float skillTime = 0.0f;
  /// The object's own animator (taken on the first frame, whatever the scene set).
  engine::Ref<engine::Animator> animator;

  /// Animation event: plays the loop state and starts a new timer (every call does).
  void ChangeToLoop();
  engine::Routine FinishThread();

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<PlayerController> playerController;
};

}  // namespace tempest::game
