#pragma once
// BeamClash: what a player sees and feels of a beam lock at the clash point.
// The camera holds the clash in the picture, the beam's head jitters there and throws sparks,
// and the lock's start shakes the camera with a bang. Both locked beams spark; the player's side
// makes the shared bang.
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace tempest::game {

class KelmoSkillObject;

class BeamClash : public engine::ComponentOf<BeamClash> {
 public:
  static constexpr const char* kTypeName = "BeamClash";

  /// Seconds between sparks at the head while locked.
  float sparkPeriod = 0.1f;
  /// How far the locked head jitters up and down, root units.
  float headJitter = 0.05f;
  /// The bang as the beams lock.
  engine::AudioClipRef lockSound;

  void VisitFields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  /// After the beam's own update (the component comes after it on the beam).
  void Update() override;

 private:
  void StartOfLock(const KelmoSkillObject& beam, const KelmoSkillObject& rival);
  void SetHeadOffset(float dy);

  engine::Ref<KelmoSkillObject> beam_;
  bool wasLocked_ = false;
  float sinceSpark_ = 0.0f;
  float headRestY_ = 0.0f;
  // Its own draws: the jitter must not shift the random sequence the fight reads.
  engine::Random random_{0xbea5c1a5};
};

}  // namespace tempest::game
