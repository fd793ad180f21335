#pragma once
// TutorialPlaceholder: the tutorial scene until the tutorial itself is built: it says the
// tutorial is coming, and its button goes back to the scene at build position 0, the main menu.
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Button;
}

namespace tempest::game {

class TutorialPlaceholder : public engine::ComponentOf<TutorialPlaceholder> {
 public:
  static constexpr const char* kTypeName = "TutorialPlaceholder";

  engine::Ref<engine::Button> backButton;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
