#pragma once
// ConfirmPopup: the run's one "are you sure?" pop-up; OK raises onOkBtnClick for whoever asked,
// Cancel closes it.
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Button;
}

namespace tempest::game {

/// The first pop-up to wake survives scene loads; a later copy removes its own object. Panels
/// that subscribe to onOkBtnClick keep the token and remove it when they go, since the pop-up
/// outlives them.
class ConfirmPopup : public engine::ComponentOf<ConfirmPopup> {
 public:
  static constexpr const char* kTypeName = "ConfirmPopup";

  inline static engine::Ref<ConfirmPopup> Instance;

  engine::Ref<engine::GameObject> popupPanel;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> cancelButton;
  /// Raised by OK; the pop-up stays open unless a handler hides it.
  Callback onOkBtnClick;

  void Awake() override;
  void Start() override;

  void ShowPopupPanel();
  void HidePopupPanel();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
