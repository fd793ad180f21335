#pragma once
// DefendAI: the opponent AI's defence reflex; for now only its switch and its armed flag.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class DefendAI : public engine::ComponentOf<DefendAI> {
 public:
  static constexpr const char* kTypeName = "DefendAI";

  float defendLength = 0.0f;
  float timeDefend = 0.0f;
  /// The reflex is armed.
  bool canDefend = false;

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("defendLength", defendLength);
    v.Field("timeDefend", timeDefend);
  }
};

}  // namespace tempest::game
