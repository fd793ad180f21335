/*
 * Wires a single back button to a scene change. The listener keeps a handle to the component
 * instead of a plain pointer, so a click after the component is gone does nothing.
 */
#include "game/menu/tutorial_placeholder.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"

namespace tempest::game {

void TutorialPlaceholder::Start() {
  if (engine::Button* back = backButton.get())
    back->onClick.AddListener([self = engine::Ref<TutorialPlaceholder>(this)] {
      TutorialPlaceholder* tutorial = self.get();
      if (!tutorial) return;
      SoundManager::MakeClickSound(true);
      tutorial->world()->scenes().LoadScene(0);
    });
}

void TutorialPlaceholder::VisitFields(engine::FieldVisitor& v) { v.Field("backButton", backButton); }

}  // namespace tempest::game
