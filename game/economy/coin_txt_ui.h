#pragma once
// CoinTxtUI: a label showing the coin controller's balance, kept up to date while it lives.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Text;
}

namespace tempest::game {

class CoinController;

/// Shows the stored balance from its wake on, and follows the controller's changes from the
/// first frame that finds one (a controller that wakes later is picked up then).
class CoinTxtUI : public engine::ComponentOf<CoinTxtUI> {
 public:
  static constexpr const char* kTypeName = "CoinTxtUI";

  engine::Ref<engine::Text> coinTxt;

  /// The label shows the stored balance.
  void UpdateTextCoin();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Register();

  engine::Ref<CoinController> controller_;
  Callback::Token token_ = 0;
};

}  // namespace tempest::game
