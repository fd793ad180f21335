#pragma once
// CameraScript: the fight's follow camera. After each frame's updates it slides sideways toward
// the fighters' midpoint, within [minCamX, maxCamX], and widens its orthographic size once they
// stand further apart than the starting view is wide, so both always stay in the picture. It
// runs on scaled time: it stands still while the game is frozen.
#include <array>

#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Camera;
class Transform;
}  // namespace tempest::engine

namespace tempest::game {

class CameraScript : public engine::ComponentOf<CameraScript> {
 public:
  static constexpr const char* kTypeName = "CameraScript";

  /// The two fighters framed; the spawner sets them.
  engine::Ref<engine::GameObject> playerTransform;
  engine::Ref<engine::GameObject> enemyTransform;
  // Kept for scenes that set them; the framing does not read them (the size has no upper limit).
  float maxDistanceToCharacterWhenZoomOut = 0.0f;
  float minDistanceToCharacterWhenZoomOut = 0.0f;
  float maxZoomSize = 8.0f;
  /// Orthographic size while the fighters stand close.
  float minZoomSize = 5.0f;
  /// Size units per second of game time.
  float zoomSpeed = 2.0f;
  /// Sideways speed, world units per second of game time.
  float moveSpeed = 8.0f;
  /// Smallest change of the wanted size that starts a zoom (no zoom for every small step).
  float offsetToStartZoom = 0.25f;
  /// Wanted position; y and z stay the camera's starting y and z.
  glm::vec3 targetCameraPos{0.0f};
  /// The camera follows; set once both fighters are known (or by the tutorial directly).
  bool readyToFollow = false;
  /// Fighter distance beyond which the view widens: the starting view's width.
  float minDistanceBetween = 0.0f;
  /// Limits of the camera's x.
  float minCamX = -3.0f;
  float maxCamX = 3.0f;
  /// The camera is sliding sideways this frame.
  bool isMoving = false;

  void SetPlayerTransform(engine::Transform* player);
  void SetEnemyTransform(engine::Transform* enemy);
  /// Sets both fighters; whether the camera follows is left as it is.
  void SetPlayersTransform(engine::Transform* player, engine::Transform* enemy);
  /// Current orthographic size over minZoomSize.
  float GetPercentScale() const;
  /// Frames `point` this frame beside the fighters (a beam lock's clash point); asked for again
  /// each frame it matters. Past kMostHeldPoints in one frame, the rest are left out.
  void HoldInView(glm::vec2 point);
  static constexpr int kMostHeldPoints = 4;
  /// The scene's follow camera, set on wake.
  inline static engine::Ref<CameraScript> Instance;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void VisitFields(engine::FieldVisitor& v) override;

  // Read-only views of the zoom, for tools and tests.
  float targetSize() const { return targetCameraSize; }
  bool zoomingIn() const { return isZoompingIn; }
  bool zoomingOut() const { return isZoompingOut; }

 private:
  void Slide(float dt);
  void Zoom(float dt);
  void ZoomOut(float dt);
  static engine::GameObject* ObjectOf(engine::Transform* t);

  float targetCameraSize = 0.0f;
  float lastTargetCamSize = 0.0f;
  bool isZoompingOut = false;
  bool isZoompingIn = false;
  engine::Ref<engine::Camera> mCamera;
  bool isMoveRight = false;
  bool loggedMissing_ = false;
  std::array<glm::vec2, kMostHeldPoints> held_{};  // this frame's HoldInView points
  int heldCount_ = 0;
};

}  // namespace tempest::game
