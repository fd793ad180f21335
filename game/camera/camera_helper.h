#pragma once
// CameraHelper: a development aid on the fight camera: Space runs a test shake and F a test
// close-up on the target set with SetTarget, both on game time. Those keys are also the
// keyboard's jump and third skill, so scenes keep it switched off outside camera tuning.
#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Camera;
}

namespace tempest::game {

class CameraHelper : public engine::ComponentOf<CameraHelper> {
 public:
  static constexpr const char* kTypeName = "CameraHelper";

  /// The test shake: seconds and radius.
  float duration = 0.3f;
  float magnitude = 0.2f;
  /// The test close-up: size, and seconds to glide in, to stay, to glide back.
  float focusSize = 3.5f;
  float focusTime = 0.3f;
  float stayTime = 0.5f;
  float returnTime = 0.3f;

  /// The test close-up's target.
  void SetTarget(engine::GameObject* targetObj);
  /// Puts the camera at depth `z`, keeping x and y.
  void SetZPos(float z);

  void Awake() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

  engine::Routine Shake(float shakeDuration, float shakeMagnitude);
  engine::Routine Focus();

 private:
  /// Moves the camera from `from` toward `to` and its size from `fromSize` toward `toSize`
  /// over `seconds` of game time.
  engine::Routine Glide(glm::vec3 from, glm::vec3 to, float fromSize, float toSize, float seconds);

  float zPos = 0.0f;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> targetTransform;
  engine::Random random_{0xca3e7a};
};

}  // namespace tempest::game
