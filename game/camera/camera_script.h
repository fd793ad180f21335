#pragma once
// CameraScript: the fight's follow camera; for now it keeps the two fighters' transforms the
// spawner hands it and whether it may follow.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class CameraScript : public engine::ComponentOf<CameraScript> {
 public:
  static constexpr const char* kTypeName = "CameraScript";

  engine::Ref<engine::GameObject> playerTransform;
  engine::Ref<engine::GameObject> enemyTransform;
  /// Both fighters are known: the camera follows them.
  bool readyToFollow = false;

  void SetPlayerTransform(engine::Transform* player);
  void SetEnemyTransform(engine::Transform* enemy);
};

}  // namespace tempest::game
