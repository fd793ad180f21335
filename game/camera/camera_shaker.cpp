/*
 * Jitters an object around a rest position, either for a set time or in a loop until told to stop.
 * Shake, SetLoop and EndLoop only set state and enable the component; Update applies the offsets,
 * and once nothing is left to play it restores the rest position and disables the component. It
 * gives way to CameraFocus while a glide is under way.
 */
#include "game/camera/camera_shaker.h"

#include "engine/core/world.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_script.h"

namespace tempest::game {

engine::Transform& CameraShaker::Shaken() const {
  engine::GameObject* o = camTransform.get();
  return o ? o->transform() : transform();
}

void CameraShaker::Awake() {
  Instance = this;
  if (!camTransform) camTransform = &gameObject();
  camScript = Shaken().gameObject().GetComponent<CameraScript>();
}

bool CameraShaker::GlideUnderWay() {
  const CameraFocus* focus = CameraFocus::Instance.get();
  return focus && focus->isFocusing;
}

void CameraShaker::OnEnable() {
  originalPos = Shaken().position();
  // During a glide the position just taken is only a point along the way, so Update takes it again
  // once the glide is over.
  restPending_ = GlideUnderWay();
}

void CameraShaker::Shake() {
  SetEnabled(true);
  shakeDuration = SHAKE_DURATION_VALUE;
}

void CameraShaker::SetLoop(glm::vec3 targetPos) {
  // Enabling comes first, because OnEnable writes originalPos and restPending_ too and the values
  // set below must be the ones that stay.
  SetEnabled(true);
  originalPos = {targetPos.x, targetPos.y, transform().position().z};
  restPending_ = false;
  isLoop = true;
}

// Clears only the loop; time left from an earlier Shake still plays out around the new point
// before the object settles there.
void CameraShaker::EndLoop(glm::vec3 targetPos) {
  SetEnabled(true);
  originalPos = {targetPos.x, targetPos.y, transform().position().z};
  restPending_ = false;
  isLoop = false;
}

glm::vec3 CameraShaker::RandomInsideUnitSphere() {
  // Rejection keeps the points uniform in the ball; about two tries on average.
  for (;;) {
    const glm::vec3 p{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

void CameraShaker::Update() {
  if (GlideUnderWay()) return;  // the glide owns the camera until it ends
  engine::Transform& t = Shaken();
  if (restPending_) {
    originalPos = t.position();
    restPending_ = false;
  }
  if (isLoop || shakeDuration > 0.0f) {
    const float dt = engine::Time().deltaTime;
    // In frozen time a timed shake holds still and keeps its remaining time, while a loop goes on
    // shaking.
    if (!isLoop && dt <= 0.0f) return;
    // A sliding follow camera moves the centre along with it.
    const CameraScript* follow = camScript.get();
    if (follow && follow->isMoving) originalPos = t.localPosition();
    t.SetLocalPosition(originalPos + RandomInsideUnitSphere() * shakeAmount);
    // A decreaseFactor of 2 makes a 0.5 s shake last 0.25 s.
    if (!isLoop) shakeDuration -= dt * decreaseFactor;
    return;
  }
  shakeDuration = 0.0f;
  t.SetLocalPosition(originalPos);
  SetEnabled(false);
}

void CameraShaker::VisitFields(engine::FieldVisitor& v) {
  v.Field("SHAKE_DURATION_VALUE", SHAKE_DURATION_VALUE);
  v.Field("camTransform", camTransform);
  v.Field("shakeAmount", shakeAmount);
  v.Field("decreaseFactor", decreaseFactor);
  v.Operation<&CameraShaker::Shake>("Shake", this);
}

}  // namespace tempest::game
