#include "game/skills/skill_struggle_detector.h"

#include "engine/physics/collider_2d.h"
#include "game/skills/kelmo_skill_object.h"

namespace tempest::game {

void SkillStruggleDetector::Awake() {
  // On the head, which the beam moves to its tip; the beam is the root above it.
  kelmoSkillObject = KelmoSkillObject::Above(transform());
}

void SkillStruggleDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(kTag)) return;
  const SkillStruggleDetector* theirs = other.gameObject().GetComponent<SkillStruggleDetector>();
  KelmoSkillObject* mine = kelmoSkillObject.get();
  KelmoSkillObject* rival = theirs ? theirs->beam() : nullptr;
  if (mine && rival) mine->LockWith(*rival);
}

void SkillStruggleDetector::ChangeToStruggle() {
  if (KelmoSkillObject* mine = kelmoSkillObject.get()) mine->ChangeToStruggleMode();
}

void SkillStruggleDetector::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&SkillStruggleDetector::ChangeToStruggle>("ChangeToStruggle", this);
}

}  // namespace tempest::game
