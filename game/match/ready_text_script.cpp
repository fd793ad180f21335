/*
 * Runs the opening text as steps that its animation calls by name: Ready waits and plays the next
 * state, StartEnableControl hands over to the match controller, and Remove destroys the object.
 * The names given in VisitFields are what those calls must match.
 */
#include "game/match/ready_text_script.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/match/game_controller.h"

namespace tempest::game {

void ReadyTextScript::Awake() { animator = GetComponent<engine::Animator>(); }

void ReadyTextScript::Ready() { StartRoutine(IEReady()); }

engine::Routine ReadyTextScript::IEReady() {
  // The wait runs in scaled time, so a time scale of 0 holds the text too. The animator is fetched
  // only afterwards, as it may be gone by then.
  co_await engine::WaitForSeconds{kReadyDelay};
  if (engine::Animator* a = animator.get()) a->Play("ready");
}

void ReadyTextScript::StartEnableControl() {
  if (GameController* gc = GameController::Instance.get()) gc->OnGameStart();
}

void ReadyTextScript::Remove() { world()->Destroy(&gameObject()); }

void ReadyTextScript::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&ReadyTextScript::Ready>("Ready", this);
  v.Operation<&ReadyTextScript::StartEnableControl>("StartEnableControl", this);
  v.Operation<&ReadyTextScript::Remove>("Remove", this);
}

}  // namespace tempest::game
