#pragma once
// DoubleClickableButton: raises onDoubleClick when a second press comes within
// doubleClickInterval real seconds of the first.
#include "engine/content/field_visitor.h"
#include "engine/ui/pointer_handler.h"
#include "game/support/callback.h"

namespace tempest::game {

class DoubleClickableButton : public engine::ComponentOf<DoubleClickableButton>, public engine::PointerHandler {
 public:
  static constexpr const char* kTypeName = "DoubleClickableButton";

  /// Longest gap between two presses that still makes a double click (real seconds).
  float doubleClickInterval = 0.3f;
  /// Real time of the press that opened the current double-click window.
  float lastTimeClick = 0.0f;
  Callback onDoubleClick;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
