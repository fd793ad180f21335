#pragma once
// SkillStruggleDetector: the trigger at a beam's head that locks it with the other side's beam.
// It belongs to the nearest beam among its ancestors.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Collider2D;
}

namespace tempest::game {

class KelmoSkillObject;

class SkillStruggleDetector : public engine::ComponentOf<SkillStruggleDetector> {
 public:
  static constexpr const char* kTypeName = "SkillStruggleDetector";
  /// The tag both detectors' objects carry.
  static constexpr const char* kTag = "StruggleDetector";

  /// Puts its beam into struggle mode. Animation event.
  void ChangeToStruggle();
  KelmoSkillObject* beam() const { return kelmoSkillObject.get(); }

  void VisitFields(engine::FieldVisitor& v) override;
  /// Finds its beam: contacts can come before the first frame.
  void Awake() override;
  /// Another detector: its beam and this one lock, if they are of different sides.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<KelmoSkillObject> kelmoSkillObject;
};

}  // namespace tempest::game
