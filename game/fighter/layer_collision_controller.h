#pragma once
// LayerCollisionController: the names of the physics layers fighters move between, and the
// one way they change layer.
#include <string>
#include <string_view>

namespace tempest::engine {
class GameObject;
}

namespace tempest::game {

class LayerCollisionController {
 public:
  inline static std::string normalLayerNamePlayer = "Player";
  inline static std::string normalLayerNameEnemy = "Enemy";
  /// Airborne after a jump, casting a skill, lying after a knock-down or death.
  inline static std::string invisibleLayerName = "PlayerUsingSkill";
  inline static std::string teleportName = "Teleport";

  /// Puts `object` on the physics layer named `layerName`; an unknown name is logged and the
  /// layer kept.
  static void ChangeLayer(engine::GameObject& object, std::string_view layerName);
};

}  // namespace tempest::game
