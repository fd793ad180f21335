/*
 * Keeps a single confirmation pop-up alive across scenes and passes its OK press on to
 * subscribers. Awake settles which copy becomes Instance, and Start wires the two buttons. Cancel
 * hides the panel without telling subscribers.
 */
#include "game/menu/confirm_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/menu/menu_ui.h"

namespace tempest::game {

void ConfirmPopup::Awake() {
  if (Instance.get() && Instance.get() != this) {
    // The early return matters: a surplus copy must neither take over Instance nor be kept across
    // scene loads.
    world()->Destroy(&gameObject());
    return;
  }
  Instance = this;
  world()->DontDestroyOnLoad(&gameObject());
}

void ConfirmPopup::Start() {
  if (engine::Button* ok = okButton.get())
    ok->onClick.AddListener([self = engine::Ref<ConfirmPopup>(this)] {
      if (ConfirmPopup* popup = self.get()) popup->onOkBtnClick.Invoke();
    });
  if (engine::Button* cancel = cancelButton.get())
    cancel->onClick.AddListener([self = engine::Ref<ConfirmPopup>(this)] {
      if (ConfirmPopup* popup = self.get()) popup->HidePopupPanel();
    });
}

// Only popupPanel is switched, so the component's own object is left as it is.
void ConfirmPopup::ShowPopupPanel() { menu_ui::SetShown(popupPanel, true); }

void ConfirmPopup::HidePopupPanel() { menu_ui::SetShown(popupPanel, false); }

void ConfirmPopup::VisitFields(engine::FieldVisitor& v) {
  v.Field("popupPanel", popupPanel);
  v.Field("okButton", okButton);
  v.Field("cancelButton", cancelButton);
  v.Operation<&ConfirmPopup::ShowPopupPanel>("ShowPopupPanel", this);
  v.Operation<&ConfirmPopup::HidePopupPanel>("HidePopupPanel", this);
}

}  // namespace tempest::game
