#include "game/camera/camera_script.h"

namespace tempest::game {

void CameraScript::SetPlayerTransform(engine::Transform* player) {
  playerTransform = player ? &player->gameObject() : nullptr;
  readyToFollow = playerTransform && enemyTransform;
}

void CameraScript::SetEnemyTransform(engine::Transform* enemy) {
  enemyTransform = enemy ? &enemy->gameObject() : nullptr;
  readyToFollow = playerTransform && enemyTransform;
}

}  // namespace tempest::game
