#pragma once
// ExitPopUp: the "leave the game?" pop-up: Yes quits the program, No closes the pop-up.
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Button;
}

namespace tempest::game {

class ExitPopUp : public engine::ComponentOf<ExitPopUp> {
 public:
  static constexpr const char* kTypeName = "ExitPopUp";

  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
