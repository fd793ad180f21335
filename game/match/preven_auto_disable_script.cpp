/*
 * Enables the GameController on the referenced object once, at Start; an empty reference or an
 * object without one changes nothing.
 */
#include "game/match/preven_auto_disable_script.h"

#include "game/match/game_controller.h"

namespace tempest::game {

void PrevenAutoDisableScript::Start() {
  if (engine::GameObject* o = gameControler.get())
    if (GameController* gc = o->GetComponent<GameController>()) gc->SetEnabled(true);
}

}  // namespace tempest::game
