#pragma once
// ReadyTextScript: the opening "Ready... Fight!" of a match. Its own animation calls Ready,
// StartEnableControl (which starts the fight) and Remove, at the moments the clips set.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Animator;
}

namespace tempest::game {

class ReadyTextScript : public engine::ComponentOf<ReadyTextScript> {
 public:
  static constexpr const char* kTypeName = "ReadyTextScript";
  /// Scaled seconds from Ready to the "ready" state.
  static constexpr float kReadyDelay = 0.5f;

  engine::Ref<engine::Animator> animator;

  /// Plays the animation state "ready" after kReadyDelay seconds.
  void Ready();
  /// Starts the fight: control, and the enemy's AI in a solo fight.
  void StartEnableControl();
  /// Destroys the ready text.
  void Remove();

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine IEReady();
};

}  // namespace tempest::game
