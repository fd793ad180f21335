/*
 * Answers layer lookups from the project's physics settings and combines named layers into a bit
 * mask.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/log.h"
#include "engine/physics/physics_settings.h"

namespace tempest::engine {

int LayerMask::NameToLayer(std::string_view name) {
  return PhysicsSettings::Project().NameToLayer(name);
}

const std::string& LayerMask::LayerToName(int layer) {
  return PhysicsSettings::Project().LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Layers 3 and 5 give 8 | 32 = 40; repeating a name changes nothing, and an empty list gives 0.
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    if (layer < 0)
      Log("LayerMask: no layer named '" + std::string(n) + "'");
    else
      mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace tempest::engine
