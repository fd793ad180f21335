#pragma once
// SelectCharacterPanel: a row of character buttons whose stored current one ("CurrentCharacter")
// reads "OK".
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class SelectCharacterPanel : public engine::ComponentOf<SelectCharacterPanel> {
 public:
  static constexpr const char* kTypeName = "SelectCharacterPanel";

  std::vector<engine::Ref<engine::Text>> charsBtnTxt;
  int currentCharacter = 0;

  /// Stores 0 as the current character on the first start, then marks its button.
  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
