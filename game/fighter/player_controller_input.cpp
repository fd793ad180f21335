// PlayerController: the player's fighter reads the on-screen stick and the keyboard bindings
// each frame; the enemy's fighter answers one test key, unless controls with an input of their
// own drive it (a second player's seat), which it reads as the player's fighter reads the
// shared one.
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "game/fighter/fighter_controls.h"
#include "game/fighter/player_controller.h"
#include "game/support/debug_tools.h"

namespace tempest::game {
namespace {
using State = PlayerController::type_state;
using engine::Input;
using engine::Key;
}  // namespace

void PlayerController::ProcessInput() {
  const FighterControls* c = controls.get();
  const engine::InputState* own = c ? c->OwnInput() : nullptr;
  if (!own) {
    if (currentTypeObject == type_object::ENEMY) {
      if (Input::GetKeyDown(Key::O)) UseSkill(3);  // test binding
      return;
    }
    if (currentTypeObject != type_object::PLAYER || autoController) return;
  }
  if (!c || !c->ControlAllowed()) return;
  const engine::InputState* input = own ? own : Input::state();
  if (!input) return;

  // The stick: the HUD's at the device, the seat's own for a second player.
  const engine::Joystick* hudStick = own ? nullptr : engine::Joystick::Active();
  if (own || hudStick) {
    const float h = hudStick ? hudStick->Horizontal() : input->Horizontal();
    if (h > 0.0f) {
      ProcessMoveRight();
    } else if (h < 0.0f) {
      ProcessMoveLeft();
    } else if (IsMoving() && !input->GetKey(Key::Right) && !input->GetKey(Key::Left)) {
      // A resting stick stops walking, but not a walk the arrow keys hold: stopping and
      // restarting every frame would restart the walk animation every frame.
      ChangeToIdle();
    }
  }
  ReadKeyboard(*input);
}

void PlayerController::ReadKeyboard(const engine::InputState& input) {
  if (input.GetKeyDown(Key::G)) ChangeToDefend();
  if (input.GetKeyUp(Key::G) && currentState == State::DEFEND && !isJumping) ChangeToIdle();
  if (input.GetKey(Key::Right))
    ProcessMoveRight();
  else if (input.GetKey(Key::Left))
    ProcessMoveLeft();
  if ((input.GetKeyUp(Key::Left) || input.GetKeyUp(Key::Right)) && IsMoving()) ChangeToIdle();
  if (input.GetKeyDown(Key::Space)) Jump();
  if (input.GetKeyDown(Key::C) && CanCharge()) ChangeToCharge();
  if (input.GetKeyUp(Key::C)) UnCharge();
  if (input.GetKeyDown(Key::A)) PressAttack();
  if (input.GetKeyUp(Key::A)) isDoingCombo = false;
  if (input.GetKeyDown(Key::S)) UseSkillByKey(1);
  if (input.GetKeyDown(Key::D)) UseSkillByKey(2);
  if (input.GetKeyDown(Key::F)) UseSkillByKey(3);
  // Self-hits, for trying the reactions.
  if (input.GetKeyDown(Key::K)) {
    ChangeToStaticBody();
    ChangeToDynamicBody();
    GetLightAttack(5.0f, true);
  }
  if (input.GetKeyDown(Key::L)) {
    ChangeToStaticBody();
    ChangeToDynamicBody();
    GetStrongAttack(5.0f);
  }
  if (input.GetKeyDown(Key::T)) ChangeToTeleport();
  if (input.GetKeyDown(Key::Q)) DashAttack();
}

void PlayerController::UseSkillByKey(std::int32_t index) {
  if constexpr (kDebugTools) onAnySkillKey.Invoke();
  UseSkill(index);
}

}  // namespace tempest::game
