#pragma once
// CameraFocus: the special-skill close-up. It glides the camera to the caster and zooms in to
// FOCUS_SIZE over lerpTime seconds of real time, since game time is frozen while the skill
// plays, and glides back when the focus ends. The glide stands still while the match is paused.
#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Camera;
class Transform;
}  // namespace tempest::engine

namespace tempest::game {

class FightArena;

class CameraScript;

class CameraFocus : public engine::ComponentOf<CameraFocus> {
 public:
  static constexpr const char* kTypeName = "CameraFocus";
  /// Orthographic size of the close-up.
  static constexpr float FOCUS_SIZE = 3.5f;

  /// The scene's close-up, set on the first frame.
  inline static engine::Ref<CameraFocus> Instance;

  /// A glide (in or back) is under way.
  bool isFocusing = false;
  /// Size and position at the end of the current glide.
  float focusSize = FOCUS_SIZE;
  glm::vec3 focusPosition{0.0f};
  /// Length of each glide, seconds of real time.
  float lerpTime = 0.35f;
  /// From the caster (its feet) to the close-up point: about chest height.
  glm::vec3 defaultFocusPosOffset{0.0f, 1.0f, 0.0f};
  /// The offset of the current close-up.
  glm::vec3 focusPosOffset{0.0f};
  /// The speed-line overlay shown with the close-up; it answers ShowSpeedLine and HideSpeedLine
  /// (without an answer to HideSpeedLine it is simply switched off).
  engine::Ref<engine::GameObject> speedLine;

  /// The fight whose pause holds the glide; the scene's arena when none is set.
  engine::Ref<FightArena> arena;

  /// Starts the close-up on `target` with the default offset, or with `customOffset`.
  void ChangeToFocus(engine::Transform* target);
  void ChangeToFocus(engine::Transform* target, glm::vec3 customOffset);
  /// Glides back to where the camera stood before the close-up, with the follow camera on.
  void ChangeToNormal();

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

  /// The fight camera (this object's when the scene names none).
  engine::Camera* fightCamera() const;
  /// True from the start of a close-up (its glide in) until ChangeToNormal ends it.
  bool inCloseUp() const { return closeUpHeld_; }

 private:
  void SetFollowEnabled(bool on) const;
  bool MatchPaused() const;

  engine::Ref<engine::Camera> camera;
  glm::vec3 originPosition{0.0f};
  float originSize = 0.0f;
  float currChangingTime = 0.0f;
  engine::Ref<CameraScript> cameraControlScript;
  // Where and how wide the camera stood before the close-up, kept for the way back: a second
  // close-up before the first ends, or an end cut into the glide-in, still returns there.
  bool closeUpHeld_ = false;
  glm::vec3 returnPosition_{0.0f};
  float returnSize_ = 0.0f;
};

}  // namespace tempest::game
