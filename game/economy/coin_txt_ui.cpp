/*
 * Writes the balance to the label on waking and again whenever the coin controller reports a
 * change. Register is tried on waking and then each frame while no live controller is held, so a
 * late or replaced controller is picked up.
 */
#include "game/economy/coin_txt_ui.h"

#include <string>

#include "game/economy/economy_ui.h"
#include "game/store/coin_controller.h"

namespace tempest::game {

void CoinTxtUI::Awake() {
  UpdateTextCoin();
  Register();
}

void CoinTxtUI::Update() {
  if (!controller_) Register();  // none yet, or the one followed is gone
}

void CoinTxtUI::OnDestroy() {
  if (CoinController* c = controller_.get()) c->UnRegisterDelegate(token_);
}

void CoinTxtUI::Register() {
  CoinController* c = CoinController::instance.get();
  if (!c) return;
  controller_ = c;
  token_ = c->RegisterDelegate([self = engine::Ref<CoinTxtUI>(this)] {
    if (CoinTxtUI* label = self.get()) label->UpdateTextCoin();
  });
  // Changes made before this subscription raised no call here, so the label is read afresh.
  UpdateTextCoin();
}

void CoinTxtUI::UpdateTextCoin() {
  economy_ui::SetLabel(coinTxt, std::to_string(CoinController::GetCurrentCoin()));
}

void CoinTxtUI::VisitFields(engine::FieldVisitor& v) { v.Field("coinTxt", coinTxt); }

}  // namespace tempest::game
