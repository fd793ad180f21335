#pragma once
// Mask: cuts the drawing of everything under its object to its rectangle, and pointers outside
// it miss what it hides (a scroll view's viewport; a cooldown pie kept inside its button).
#include "engine/core/game_object.h"

namespace tempest::engine {

class Mask final : public ComponentOf<Mask> {
 public:
  static constexpr const char* kTypeName = "Mask";
  void VisitFields(FieldVisitor&) override {}
};

}  // namespace tempest::engine
