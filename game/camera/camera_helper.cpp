/*
 * Runs a shake and a close-up as coroutines that do one step per frame. The shake moves this
 * component's own object, while the close-up moves the main camera found in Awake. Focus chains
 * two Glide routines with a pause between them, and Glide writes the depth stored at wake on each
 * step.
 */
#include "game/camera/camera_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace tempest::game {

void CameraHelper::Awake() {
  camera = engine::Camera::main();
  if (const engine::Camera* c = camera.get()) zPos = c->transform().position().z;
}

void CameraHelper::SetTarget(engine::GameObject* targetObj) { targetTransform = targetObj; }

void CameraHelper::SetZPos(float z) {
  engine::Camera* c = camera.get();
  if (!c) return;
  glm::vec3 p = c->transform().position();
  p.z = z;
  c->transform().SetPosition(p);
}

void CameraHelper::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) StartRoutine(Shake(duration, magnitude));
  if (engine::Input::GetKeyDown(engine::Key::F)) StartRoutine(Focus());
}

// Each frame's offset is added to the position saved at the start, so offsets do not pile up and
// the object ends where it began. With a magnitude of 0.2, x and y each stray by at most 0.2. A
// duration of zero skips the loop.
engine::Routine CameraHelper::Shake(float shakeDuration, float shakeMagnitude) {
  const glm::vec3 rest = transform().position();
  for (float elapsed = 0.0f; elapsed < shakeDuration; elapsed += engine::Time().deltaTime) {
    const float x = random_.Range(-1.0f, 1.0f) * shakeMagnitude;
    const float y = random_.Range(-1.0f, 1.0f) * shakeMagnitude;
    transform().SetPosition(rest + glm::vec3(x, y, 0.0f));
    co_await engine::NextFrame{};
  }
  transform().SetPosition(rest);
}

// Writes the pose before testing for the end, so the final step lands exactly on the goal, and a
// length of zero or less jumps there at once. Halfway through 0.3 s, f is 0.5 and a size going
// from 5 to 3.5 stands at 4.25.
engine::Routine CameraHelper::Glide(glm::vec3 from, glm::vec3 to, float fromSize, float toSize, float seconds) {
  for (float elapsed = 0.0f;;) {
    // Fetched again on each step, because the camera may have gone while the routine was
    // suspended.
    engine::Camera* c = camera.get();
    if (!c) co_return;
    const float f = seconds > 0.0f ? std::min(elapsed / seconds, 1.0f) : 1.0f;
    const glm::vec3 p = from + (to - from) * f;
    c->transform().SetPosition({p.x, p.y, zPos});
    c->orthographicSize = fromSize + (toSize - fromSize) * f;
    if (f >= 1.0f) co_return;
    co_await engine::NextFrame{};
    elapsed += engine::Time().deltaTime;
  }
}

engine::Routine CameraHelper::Focus() {
  engine::Camera* c = camera.get();
  const engine::GameObject* target = targetTransform.get();
  if (!c || !target) {
    engine::Log("CameraHelper: a test close-up needs the main camera and a target (SetTarget)");
    co_return;
  }
  const glm::vec3 start = c->transform().position();
  const float startSize = c->orthographicSize;
  // The target's position is read once here; the glide does not follow it if it moves.
  co_await engine::WaitForRoutine{
      StartRoutine(Glide(start, target->transform().position(), startSize, focusSize, focusTime))};
  co_await engine::WaitForSeconds{stayTime};
  if (!(c = camera.get())) co_return;
  // Heads back to the position and size saved before the first glide, starting from wherever the
  // camera stands after the stay.
  co_await engine::WaitForRoutine{StartRoutine(Glide(c->transform().position(), start, focusSize, startSize, returnTime))};
}

void CameraHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("magnitude", magnitude);
  v.Field("focusSize", focusSize);
  v.Field("focusTime", focusTime);
  v.Field("stayTime", stayTime);
  v.Field("returnTime", returnTime);
}

}  // namespace tempest::game
