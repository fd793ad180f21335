#pragma once
// CharIcon: an image that shows the portrait of the stored current player ("currentPlayer").
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Image;
}  // namespace tempest::engine

namespace tempest::game {

class CharIcon : public engine::ComponentOf<CharIcon> {
 public:
  static constexpr const char* kTypeName = "CharIcon";

  std::vector<engine::SpriteRef> charSprites;
  engine::Ref<engine::Image> img;

  /// An index outside charSprites keeps the picture as it is.
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
