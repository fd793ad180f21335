/*
 * Hands six component classes to the given content registry by type alone. No component is created
 * and no state is kept here, so a second registry would need its own call.
 */
#include "game/menu/menu_types.h"

#include "game/menu/base_ui_panel.h"
#include "game/menu/confirm_popup.h"
#include "game/menu/exit_pop_up.h"
#include "game/menu/loading_helper.h"
#include "game/menu/menu_controler.h"
#include "game/menu/ok_button.h"

namespace tempest::game {

void RegisterMenuTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<BaseUIPanel>();
  registry.RegisterComponent<ConfirmPopup>();
  registry.RegisterComponent<ExitPopUp>();
  registry.RegisterComponent<LoadingHelper>();
  registry.RegisterComponent<MenuControler>();
  registry.RegisterComponent<OKButton>();
}

}  // namespace tempest::game
