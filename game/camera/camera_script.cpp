/*
 * Works out once per frame which stretch of the stage must be visible, then moves the camera
 * toward it at limited speeds. LateUpdate derives the wanted x and size from the fighters and the
 * held points; Slide and Zoom each take one step toward them. Start must have run first, since it
 * supplies the camera, the fixed y and z, and the width at which widening begins. Other components
 * add points through HoldInView before LateUpdate uses them up.
 */
#include "game/camera/camera_script.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace tempest::game {
namespace {
// Added to the wanted half-height once the view widens: 0.7 × aspect of room beside each fighter.
constexpr float kZoomMargin = 0.7f;
// Closer than this to the wanted x the camera rests.
constexpr float kSlideDeadZone = 0.1f;
}  // namespace

// A null transform becomes a null object, so passing null to a setter clears that fighter.
engine::GameObject* CameraScript::ObjectOf(engine::Transform* t) { return t ? &t->gameObject() : nullptr; }

// Following starts with whichever setter supplies the second fighter, so the order of the two
// calls does not matter. Clearing a fighter later does not reset readyToFollow; LateUpdate checks
// for that case itself.
void CameraScript::SetPlayerTransform(engine::Transform* player) {
  playerTransform = ObjectOf(player);
  if (playerTransform && enemyTransform) readyToFollow = true;
}

void CameraScript::SetEnemyTransform(engine::Transform* enemy) {
  enemyTransform = ObjectOf(enemy);
  if (playerTransform && enemyTransform) readyToFollow = true;
}

void CameraScript::SetPlayersTransform(engine::Transform* player, engine::Transform* enemy) {
  playerTransform = ObjectOf(player);
  enemyTransform = ObjectOf(enemy);
}

// Gives 1 when there is no camera or minZoomSize is not positive, which also avoids a division by
// zero. A size of 7.5 over a minimum of 5 gives 1.5.
float CameraScript::GetPercentScale() const {
  const engine::Camera* cam = mCamera.get();
  if (!cam || minZoomSize <= 0.0f) return 1.0f;
  return cam->orthographicSize / minZoomSize;
}

void CameraScript::Awake() { Instance = this; }

void CameraScript::HoldInView(glm::vec2 point) {
  if (heldCount_ < kMostHeldPoints) held_[static_cast<std::size_t>(heldCount_++)] = point;
}

// Orthographic size is half the visible height, so the width is 2 × size × aspect: size 5 at 16:9
// shows about 17.8 units. That width is measured once here and does not follow later zooms.
void CameraScript::Start() {
  mCamera = GetComponent<engine::Camera>();
  targetCameraPos = transform().position();
  if (const engine::Camera* cam = mCamera.get())
    minDistanceBetween = 2.0f * cam->orthographicSize * engine::Screen::aspect();
  else
    engine::Log("CameraScript '" + gameObject().name() + "': no Camera on the object; the view stays as it is");
}

void CameraScript::LateUpdate() {
  // Emptied before the early returns below; otherwise points from frames without following would
  // fill the array and be framed later.
  const int held = std::exchange(heldCount_, 0);  // points are held for one frame
  if (!readyToFollow || !mCamera) return;
  const engine::GameObject* p = playerTransform.get();
  const engine::GameObject* e = enemyTransform.get();
  if (!p || !e) {
    // Logged once per gap, not on each frame; the flag is cleared when both fighters are present
    // again.
    if (!loggedMissing_) engine::Log("CameraScript: a fighter to follow is missing; the camera holds still");
    loggedMissing_ = true;
    return;
  }
  loggedMissing_ = false;
  // The span to frame: both fighters, and whatever was held in view this frame.
  float left = std::fmin(p->transform().position().x, e->transform().position().x);
  float right = std::fmax(p->transform().position().x, e->transform().position().x);
  for (int i = 0; i < held; ++i) {
    left = std::fmin(left, held_[static_cast<std::size_t>(i)].x);
    right = std::fmax(right, held_[static_cast<std::size_t>(i)].x);
  }
  const float d = right - left;
  // With d = 20 and an aspect of 2, the wanted size is 20 / 4 + 0.7 = 5.7. At or below
  // minDistanceBetween it is simply minZoomSize.
  const float aspect = engine::Screen::aspect();
  // Visible width d + 2 × margin: half-height = width / (2 × aspect).
  targetCameraSize = d > minDistanceBetween ? d / (2.0f * aspect) + kZoomMargin : minZoomSize;
  const float mid = (left + right) * 0.5f;
  // The limits apply to the camera's centre, not to the edges of the view: with a limit of 3, a
  // midpoint of 4 gives 3.
  targetCameraPos.x = mid < minCamX ? minCamX : (mid > maxCamX ? maxCamX : mid);

  const float dt = engine::Time().deltaTime;
  Slide(dt);
  Zoom(dt);
}

// Moves at constant speed, without easing. At speed 8 and 60 frames per second a step is about
// 0.13 units, so the overshoot test is what stops the camera from swinging around its goal.
// CameraShaker reads isMoving to decide whether its centre must move too.
void CameraScript::Slide(float dt) {
  engine::Transform& t = transform();
  glm::vec3 pos = t.position();
  isMoving = std::fabs(targetCameraPos.x - pos.x) >= kSlideDeadZone;
  if (!isMoving) return;
  isMoveRight = targetCameraPos.x > pos.x;
  pos.x += (isMoveRight ? 1.0f : -1.0f) * moveSpeed * dt;
  const bool passed = isMoveRight ? pos.x > targetCameraPos.x : pos.x < targetCameraPos.x;
  if (passed) {
    // Overshooting lands exactly on the wanted point, which also settles y and z.
    pos = targetCameraPos;
    isMoving = false;
  }
  t.SetPosition(pos);
}

void CameraScript::Zoom(float dt) {
  // At rest, a zoom starts only when the wanted size differs by at least offsetToStartZoom from
  // the size the last zoom landed on. After settling at 5 with an offset of 0.25, a wanted 5.2 is
  // ignored and 5.3 starts one. While a zoom is marked as under way the threshold is not tested,
  // so it can run right up to its goal.
  if (!isZoompingIn && !isZoompingOut && std::fabs(targetCameraSize - lastTargetCamSize) < offsetToStartZoom) return;
  engine::Camera& cam = *mCamera;
  if (targetCameraSize < cam.orthographicSize) {
    isZoompingIn = true;
    // A zoom-out under way finishes first (it lands on the new, smaller size at once).
    if (isZoompingOut) {
      ZoomOut(dt);
      return;
    }
    cam.orthographicSize -= zoomSpeed * dt;
    if (cam.orthographicSize <= targetCameraSize) {
      cam.orthographicSize = targetCameraSize;
      isZoompingIn = false;
      lastTargetCamSize = targetCameraSize;
    }
    return;
  }
  // Also reached when the size already equals the goal: ZoomOut then clamps back to it in the same
  // call and records it as settled.
  ZoomOut(dt);
}

// Grows by one step and clamps at the goal, so it never ends above it. At a speed of 2, going from
// 5 to 5.7 takes 0.35 s.
void CameraScript::ZoomOut(float dt) {
  engine::Camera& cam = *mCamera;
  isZoompingOut = true;
  cam.orthographicSize += zoomSpeed * dt;
  if (cam.orthographicSize >= targetCameraSize) {
    cam.orthographicSize = targetCameraSize;
    isZoompingOut = false;
    lastTargetCamSize = targetCameraSize;
  }
}

void CameraScript::VisitFields(engine::FieldVisitor& v) {
  v.Field("playerTransform", playerTransform);
  v.Field("enemyTransform", enemyTransform);
  v.Field("maxDistanceToCharacterWhenZoomOut", maxDistanceToCharacterWhenZoomOut);
  v.Field("minDistanceToCharacterWhenZoomOut", minDistanceToCharacterWhenZoomOut);
  v.Field("maxZoomSize", maxZoomSize);
  v.Field("minZoomSize", minZoomSize);
  v.Field("zoomSpeed", zoomSpeed);
  v.Field("moveSpeed", moveSpeed);
  v.Field("offsetToStartZoom", offsetToStartZoom);
  v.Field("readyToFollow", readyToFollow);
  v.Field("minCamX", minCamX);
  v.Field("maxCamX", maxCamX);
}

}  // namespace tempest::game
