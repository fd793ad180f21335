#pragma once
// AutoDestroyObject: removes its object a set time after it is shown; the way an effect without
// a particle system, or whose root is a bare holder, ends itself.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class AutoDestroyObject : public engine::ComponentOf<AutoDestroyObject> {
 public:
  static constexpr const char* kTypeName = "AutoDestroyObject";

  /// Seconds of game time the object is shown.
  float timeAlive = 1.0f;

  /// Each time the object is shown (a new copy, or a pooled copy shown again) its removal is due
  /// after timeAlive.
  void OnEnable() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine RemoveAfter(float seconds);
};

}  // namespace tempest::game
