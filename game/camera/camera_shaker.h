#pragma once
// CameraShaker: shakes the fight camera on heavy blows; for now it counts the shakes asked for.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class CameraShaker : public engine::ComponentOf<CameraShaker> {
 public:
  static constexpr const char* kTypeName = "CameraShaker";

  /// One short shake of the camera.
  void Shake();
  int shakeCount() const { return shakeCount_; }

 private:
  int shakeCount_ = 0;
};

}  // namespace tempest::game
