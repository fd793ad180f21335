/*
 * Wires the two buttons of the quit pop-up in Awake. No destroys the whole object rather than
 * hiding it, so asking again takes a new pop-up.
 */
#include "game/menu/exit_pop_up.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace tempest::game {

void ExitPopUp::Awake() {
  const engine::Ref<ExitPopUp> self(this);
  if (engine::Button* yes = yesButton.get())
    yes->onClick.AddListener([self] {
      if (ExitPopUp* popup = self.get()) popup->world()->Quit();
    });
  if (engine::Button* no = noButton.get())
    no->onClick.AddListener([self] {
      if (ExitPopUp* popup = self.get()) popup->world()->Destroy(&popup->gameObject());
    });
}

void ExitPopUp::VisitFields(engine::FieldVisitor& v) {
  v.Field("yesButton", yesButton);
  v.Field("noButton", noButton);
}

}  // namespace tempest::game
