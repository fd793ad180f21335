/*
 * Resolves a layer name to its index and applies it to the object; a negative index means the name
 * is unknown, so the current layer stays.
 */
#include "game/fighter/layer_collision_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"

namespace tempest::game {

void LayerCollisionController::ChangeLayer(engine::GameObject& object, std::string_view layerName) {
  const int layer = engine::LayerMask::NameToLayer(layerName);
  if (layer < 0) {
    engine::Log("No physics layer named \"" + std::string(layerName) + "\"; " + object.name() + " keeps its layer");
    return;
  }
  object.SetLayer(layer);
}

}  // namespace tempest::game
