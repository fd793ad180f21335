/*
 * Drives the camera, head jitter, sparks and opening bang of a beam lock. Update asks the beam for
 * its rival each frame and compares with wasLocked_ to notice when a lock starts or ends. The head
 * is placed as an offset from the height noted in Awake, so jitter never builds up and an offset
 * of 0 restores it.
 */
#include "game/skills/beam_clash.h"

#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/camera/camera_script.h"
#include "game/camera/camera_shaker.h"
#include "game/effects/effects_helper.h"
#include "game/skills/kelmo_skill_object.h"

namespace tempest::game {

void BeamClash::Awake() {
  beam_ = GetComponent<KelmoSkillObject>();
  const KelmoSkillObject* beam = beam_.get();
  if (const engine::GameObject* head = beam ? beam->kelmoEnd.get() : nullptr)
    headRestY_ = head->transform().localPosition().y;
}

void BeamClash::OnDisable() {
  // A pooled beam comes back unlocked, its head at rest.
  if (wasLocked_) SetHeadOffset(0.0f);
  // Cleared so that the next lock after reuse counts as new and goes through StartOfLock.
  wasLocked_ = false;
}

void BeamClash::Update() {
  KelmoSkillObject* beam = beam_.get();
  const KelmoSkillObject* rival = beam ? beam->rival() : nullptr;
  if (!rival) {
    if (wasLocked_) SetHeadOffset(0.0f);
    wasLocked_ = false;
    return;
  }
  // Must come before the spark timer below: it fills sinceSpark_, so this same Update throws the
  // first spark.
  if (!wasLocked_) StartOfLock(*beam, *rival);
  wasLocked_ = true;
  const glm::vec3 clash = beam->HeadPosition();
  if (CameraScript* camera = CameraScript::Instance.get()) camera->HoldInView({clash.x, clash.y});
  SetHeadOffset(random_.Range(-headJitter, headJitter));
  sinceSpark_ += world()->time().deltaTime;
  if (sinceSpark_ < sparkPeriod) return;
  // Restarts from zero and drops the overrun, so there is at most one spark a frame. With a period
  // of 0.1 and frames of 0.04 s, a spark comes every third frame, 0.12 s apart.
  sinceSpark_ = 0.0f;
  SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get();
  if (engine::GameObject* head = beam->kelmoEnd.get(); fx && head) fx->GenRandomSkillEffect(head);
}

// Fills the spark timer before the side check, so the beam with the higher skillType still sparks
// at once though it leaves the shake and the sound to the other.
void BeamClash::StartOfLock(const KelmoSkillObject& beam, const KelmoSkillObject& rival) {
  sinceSpark_ = sparkPeriod;  // the first spark flies at once
  if (beam.skillType > rival.skillType) return;  // the player's side speaks for the lock
  if (CameraShaker* shaker = CameraShaker::Instance.get()) shaker->Shake();
  if (SoundManager* sounds = SoundManager::Instance.get(); sounds && !lockSound.empty())
    sounds->MakeNormalSound(lockSound, false);
}

void BeamClash::SetHeadOffset(float dy) {
  const KelmoSkillObject* beam = beam_.get();
  engine::GameObject* head = beam ? beam->kelmoEnd.get() : nullptr;
  if (!head) return;
  glm::vec3 p = head->transform().localPosition();
  p.y = headRestY_ + dy;
  head->transform().SetLocalPosition(p);
}

void BeamClash::VisitFields(engine::FieldVisitor& v) {
  v.Field("sparkPeriod", sparkPeriod);
  v.Field("headJitter", headJitter);
  v.Field("lockSound", lockSound);
}

}  // namespace tempest::game
