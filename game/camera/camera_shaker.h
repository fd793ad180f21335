#pragma once
// CameraShaker: shakes the fight camera: for SHAKE_DURATION_VALUE seconds of game time on a
// hit-stop or a last hit, or on and on around the caster during a special-skill close-up. It
// waits while a close-up glide runs, and switches itself off when a timed shake ends. A timed
// shake holds still while game time is frozen (a paused match), as its countdown does.
#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace tempest::game {

class CameraScript;

class CameraShaker : public engine::ComponentOf<CameraShaker> {
 public:
  static constexpr const char* kTypeName = "CameraShaker";

  /// Length of one shake, seconds of game time.
  float SHAKE_DURATION_VALUE = 0.5f;
  /// The transform shaken; this object's when the scene names none.
  engine::Ref<engine::GameObject> camTransform;
  /// Shake time left.
  float shakeDuration = 0.0f;
  /// Shake radius, world units.
  float shakeAmount = 0.7f;
  /// How fast shakeDuration runs out.
  float decreaseFactor = 1.0f;
  /// Continuous shake (the close-up).
  bool isLoop = false;
  /// The scene's shaker, set on wake.
  inline static engine::Ref<CameraShaker> Instance;

  /// One timed shake; switches the shaker on.
  void Shake();
  /// Shakes on and on around `targetPos` (x, y; z stays the shaker's own).
  void SetLoop(glm::vec3 targetPos);
  /// Ends the continuous shake; the camera comes to rest at `targetPos` (x, y).
  void EndLoop(glm::vec3 targetPos);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

  /// The rest position the shake is centred on.
  glm::vec3 restPosition() const { return originalPos; }

 private:
  engine::Transform& Shaken() const;
  static bool GlideUnderWay();
  glm::vec3 RandomInsideUnitSphere();

  engine::Ref<CameraScript> camScript;
  glm::vec3 originalPos{0.0f};
  // Switched on mid-glide by a timed shake: the rest position is taken where the glide ends,
  // not halfway along it (the shake would otherwise leave the camera there).
  bool restPending_ = false;
  // Its own draws: a shake must not shift the random sequence the AI and the fight read.
  engine::Random random_{0x5eed5a4e};
};

}  // namespace tempest::game
