/*
 * Turns three debug keys into UseSkill calls on the fighter found at Start, and does nothing
 * without one. The key checks are independent, so keys going down in the same frame each make
 * their call, in slot order.
 */
#include "game/devtools/test_character_skill.h"

#include "engine/input/input.h"
#include "game/fighter/player_controller.h"
#include "game/support/debug_tools.h"

namespace tempest::game {

void TestCharacterSkill::Start() { playerController = GetComponent<PlayerController>(); }

void TestCharacterSkill::Update() {
  if constexpr (kDebugTools) {
    PlayerController* fighter = playerController.get();
    if (!fighter) return;
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::S)) fighter->UseSkill(1);
    if (Input::GetKeyDown(Key::D)) fighter->UseSkill(2);
    if (Input::GetKeyDown(Key::F)) fighter->UseSkill(3);
  }
}

}  // namespace tempest::game
