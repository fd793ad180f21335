#pragma once
// OKButton: a pop-up's OK: a click sound, then the pop-up (its object's parent) closes.
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"

namespace tempest::game {

/// Content binds a button's click to Click.
class OKButton : public engine::ComponentOf<OKButton> {
 public:
  static constexpr const char* kTypeName = "OKButton";

  void Click();
  void VisitFields(engine::FieldVisitor& v) override { v.Operation<&OKButton::Click>("Click", this); }
};

}  // namespace tempest::game
