// PlayerController: the player's fighter reads the on-screen stick and the keyboard bindings
// each frame; the enemy's fighter answers one test key.
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "game/fighter/fighter_controls.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {
namespace {
using State = PlayerController::type_state;
using engine::Input;
using engine::Key;
}  // namespace

void PlayerController::ProcessInput() {
  if (currentTypeObject == type_object::ENEMY) {
    if (Input::GetKeyDown(Key::O)) UseSkill(3);  // test binding
    return;
  }
  if (currentTypeObject != type_object::PLAYER || autoController) return;
  const FighterControls* c = controls.get();
  if (!c || !c->ControlAllowed()) return;

  if (const engine::Joystick* stick = engine::Joystick::Active()) {
    const float h = stick->Horizontal();
    if (h > 0.0f) {
      ProcessMoveRight();
    } else if (h < 0.0f) {
      ProcessMoveLeft();
    } else if (IsMoving() && !Input::GetKey(Key::Right) && !Input::GetKey(Key::Left)) {
      // A resting stick stops walking, but not a walk the arrow keys hold: stopping and
      // restarting every frame would restart the walk animation every frame.
      ChangeToIdle();
    }
  }
  ReadKeyboard();
}

void PlayerController::ReadKeyboard() {
  if (Input::GetKeyDown(Key::G)) ChangeToDefend();
  if (Input::GetKeyUp(Key::G) && currentState == State::DEFEND && !isJumping) ChangeToIdle();
  if (Input::GetKey(Key::Right))
    ProcessMoveRight();
  else if (Input::GetKey(Key::Left))
    ProcessMoveLeft();
  if ((Input::GetKeyUp(Key::Left) || Input::GetKeyUp(Key::Right)) && IsMoving()) ChangeToIdle();
  if (Input::GetKeyDown(Key::Space)) Jump();
  if (Input::GetKeyDown(Key::C) && CanCharge()) ChangeToCharge();
  if (Input::GetKeyUp(Key::C)) UnCharge();
  if (Input::GetKeyDown(Key::A)) {
    if (isJumping)
      JumpAttack();
    else
      isDoingCombo = true;
  }
  if (Input::GetKeyUp(Key::A)) isDoingCombo = false;
  if (Input::GetKeyDown(Key::S)) UseSkill(1);
  if (Input::GetKeyDown(Key::D)) UseSkill(2);
  if (Input::GetKeyDown(Key::F)) UseSkill(3);
  // Self-hits, for trying the reactions.
  if (Input::GetKeyDown(Key::K)) {
    ChangeToStaticBody();
    ChangeToDynamicBody();
    GetLightAttack(5.0f, true);
  }
  if (Input::GetKeyDown(Key::L)) {
    ChangeToStaticBody();
    ChangeToDynamicBody();
    GetStrongAttack(5.0f);
  }
  if (Input::GetKeyDown(Key::T)) ChangeToTeleport();
  if (Input::GetKeyDown(Key::Q)) DashAttack();
}

}  // namespace tempest::game
