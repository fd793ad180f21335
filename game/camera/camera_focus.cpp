/*
 * Blends the camera's position and orthographic size in a straight line from a stored origin to a
 * stored goal. ChangeToFocus and ChangeToNormal only fill in those two ends and reset the clock;
 * Update does the moving for both directions. The follow camera is switched off for the close-up,
 * so that the two do not steer the same camera, and is switched on again as the return begins.
 */
#include "game/camera/camera_focus.h"

#include <algorithm>

#include "engine/content/operations.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera/camera_script.h"
#include "game/fighter/fight_arena.h"

namespace tempest::game {

engine::Camera* CameraFocus::fightCamera() const {
  if (engine::Camera* c = camera.get()) return c;
  return GetComponent<engine::Camera>();
}

void CameraFocus::Start() {
  Instance = this;
  if (!camera) camera = GetComponent<engine::Camera>();
  if (engine::Camera* c = camera.get())
    cameraControlScript = c->GetComponent<CameraScript>();
  else
    engine::Log("CameraFocus '" + gameObject().name() + "': no camera; close-ups do nothing");
  focusPosOffset = defaultFocusPosOffset;
  if (!arena) arena = world()->FindObjectOfType<FightArena>();
}

void CameraFocus::ChangeToFocus(engine::Transform* target) { ChangeToFocus(target, defaultFocusPosOffset); }

void CameraFocus::ChangeToFocus(engine::Transform* target, glm::vec3 customOffset) {
  engine::Camera* cam = fightCamera();
  if (!target || !cam) {
    engine::Log("CameraFocus: a close-up needs a target and a camera");
    return;
  }
  isFocusing = true;
  focusPosOffset = customOffset;
  currChangingTime = 0.0f;
  originPosition = cam->transform().position();
  originSize = cam->orthographicSize;
  // Only the first close-up saves the way back. A second one called before the return takes its
  // origin from a camera already moved and zoomed, and saving that would bring ChangeToNormal back
  // to the wrong view.
  if (!closeUpHeld_) {
    closeUpHeld_ = true;
    returnPosition_ = originPosition;
    returnSize_ = originSize;
  }
  focusSize = FOCUS_SIZE;
  // Read once, so the close-up does not track a target that moves afterwards.
  focusPosition = target->position() + focusPosOffset;
  SetFollowEnabled(false);
  if (engine::GameObject* lines = speedLine.get()) {
    lines->SetActive(true);
    engine::SendOperation(*lines, "ShowSpeedLine");
  }
}

void CameraFocus::ChangeToNormal() {
  // Stands before the check so that the follow camera comes back on even when there is no close-up
  // to end.
  SetFollowEnabled(true);
  engine::Camera* cam = fightCamera();
  if (!closeUpHeld_ || !cam) {
    engine::Log("CameraFocus: no close-up to return from");
    return;
  }
  closeUpHeld_ = false;
  focusPosition = returnPosition_;
  focusSize = returnSize_;
  // From where the camera stands now: the same as the close-up's point and size once the
  // glide-in has finished, and no jump when the focus ends before it has.
  originPosition = cam->transform().position();
  originSize = cam->orthographicSize;
  isFocusing = true;
  currChangingTime = 0.0f;
  if (engine::GameObject* lines = speedLine.get())
    if (engine::SendOperation(*lines, "HideSpeedLine") == 0) lines->SetActive(false);
}

bool CameraFocus::MatchPaused() const {
  const FightArena* a = arena.get();
  return a && a->state() == GameState::Paused;
}

void CameraFocus::Update() {
  if (!isFocusing || MatchPaused()) return;
  engine::Camera* cam = fightCamera();
  if (!cam) return;
  currChangingTime += engine::Time().unscaledDeltaTime;
  // A lerpTime of zero or less jumps straight to the goal instead of dividing by it. With 0.35 s,
  // 0.07 s into a glide t is 0.2, so a size going from 5 to 3.5 stands at 4.7.
  const float t = lerpTime > 0.0f ? std::clamp(currChangingTime / lerpTime, 0.0f, 1.0f) : 1.0f;
  const glm::vec2 at = glm::vec2(originPosition) + (glm::vec2(focusPosition) - glm::vec2(originPosition)) * t;
  // Only x and y glide; the depth stays the origin's.
  cam->transform().SetPosition({at.x, at.y, originPosition.z});
  cam->orthographicSize = originSize + (focusSize - originSize) * t;
  // Tested after the move, so the last step has already used t = 1 and landed exactly on the goal.
  if (currChangingTime >= lerpTime) isFocusing = false;
}

void CameraFocus::SetFollowEnabled(bool on) const {
  if (CameraScript* follow = cameraControlScript.get()) follow->SetEnabled(on);
}

void CameraFocus::VisitFields(engine::FieldVisitor& v) {
  v.Field("camera", camera);
  v.Field("lerpTime", lerpTime);
  v.Field("defaultFocusPosOffset", defaultFocusPosOffset);
  v.Field("speedLine", speedLine);
}

}  // namespace tempest::game
