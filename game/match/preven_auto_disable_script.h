#pragma once
// PrevenAutoDisableScript: switches on the match controller of a scene that authored it off,
// on its first frame, so the match always runs.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PrevenAutoDisableScript : public engine::ComponentOf<PrevenAutoDisableScript> {
 public:
  static constexpr const char* kTypeName = "PrevenAutoDisableScript";

  /// The object carrying the GameController.
  engine::Ref<engine::GameObject> gameControler;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("gameControler", gameControler); }
};

}  // namespace tempest::game
